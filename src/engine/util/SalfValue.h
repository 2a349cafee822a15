#pragma once
// Keeps numbers scrambled while they sit in memory, so a memory scanner does not find the
// plain value (a score, a coin count). Scrambling is the affine map j + value × k with an
// offset j and a multiplier k drawn once per process on first use; scrambled values therefore
// mean nothing to another run and must never be saved.
//
// Integers wrap on overflow when scrambled (an overflowing value does not come back);
// decryption divides truncating toward zero. Floating values come back up to rounding.
#include <cstdint>

namespace engine {

class SalfValue {
 public:
  SalfValue() = delete;

  // The offset and the multiplier; 1 until the first scramble or unscramble draws them.
  static inline int32_t j = 1;
  static inline int32_t k = 1;

  static int32_t Encryption(int32_t value);
  static int64_t Encryption(int64_t value);
  static float Encryption(float value);
  static double Encryption(double value);

  static int32_t Decryption(int32_t value);
  static int64_t Decryption(int64_t value);
  static float Decryption(float value);
  static double Decryption(double value);

 private:
  static void EnsureInitialised();
};

}  // namespace engine
