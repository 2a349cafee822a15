/*
 * Scrambles and restores four number types with one pair, j and k, shared by the whole process.
 * Every public call runs EnsureInitialised first, so the pair is drawn before it is read. A value
 * comes back only if the pair is the same in both calls, so j and k, though public, must not be
 * written once values are scrambled.
 */
#include "engine/util/SalfValue.h"

#include <chrono>
#include <mutex>
#include <random>
#include <type_traits>

namespace engine {
namespace {
// Small ranges keep scrambled values far from overflow for ordinary game numbers.
constexpr int32_t kLargestOffset = 9999;
constexpr int32_t kLargestMultiplier = 99;

template <class Int>
Int Scramble(Int value) {
  using U = std::make_unsigned_t<Int>;
  // Computed in the unsigned type because signed overflow is undefined, while unsigned arithmetic
  // wraps.
  return static_cast<Int>(static_cast<U>(SalfValue::j) + static_cast<U>(value) * static_cast<U>(SalfValue::k));
}

template <class Int>
Int Unscramble(Int value) {
  using U = std::make_unsigned_t<Int>;
  // Back to the signed type before dividing, so negatives survive: with j = 5 and k = 3, -2 is
  // stored as -1, shifts to -6 and divides to -2.
  const Int shifted = static_cast<Int>(static_cast<U>(value) - static_cast<U>(static_cast<Int>(SalfValue::j)));
  return shifted / static_cast<Int>(SalfValue::k);
}
}  // namespace

void SalfValue::EnsureInitialised() {
  static std::once_flag drawn;
  // Threads that arrive during the draw wait here, so none goes on with a half-drawn pair.
  std::call_once(drawn, [] {
    j = 1;
    k = 1;
    std::mt19937 random(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    j = std::uniform_int_distribution<int32_t>(1, kLargestOffset)(random);
    // The lower bound of 1 matters: a multiplier of 0 would erase the value and make integer
    // Decryption divide by zero.
    k = std::uniform_int_distribution<int32_t>(1, kLargestMultiplier)(random);
  });
}

int32_t SalfValue::Encryption(int32_t value) {
  EnsureInitialised();
  return Scramble(value);
}
int64_t SalfValue::Encryption(int64_t value) {
  EnsureInitialised();
  return Scramble(value);
}
float SalfValue::Encryption(float value) {
  EnsureInitialised();
  return static_cast<float>(k) * value + static_cast<float>(j);
}
double SalfValue::Encryption(double value) {
  EnsureInitialised();
  return static_cast<double>(k) * value + static_cast<double>(j);
}

int32_t SalfValue::Decryption(int32_t value) {
  EnsureInitialised();
  return Unscramble(value);
}
int64_t SalfValue::Decryption(int64_t value) {
  EnsureInitialised();
  return Unscramble(value);
}
float SalfValue::Decryption(float value) {
  EnsureInitialised();
  return (value - static_cast<float>(j)) / static_cast<float>(k);
}
double SalfValue::Decryption(double value) {
  EnsureInitialised();
  return (value - static_cast<double>(j)) / static_cast<double>(k);
}

}  // namespace engine
