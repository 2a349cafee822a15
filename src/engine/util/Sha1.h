#pragma once
// SHA-1 (FIPS 180-4) in plain C++, incremental: the data framework's hashes on every build, so
// the web page carries no libcrypto; a test holds it to OpenSSL's digests.
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class Sha1 {
 public:
  static constexpr size_t kDigestSize = 20;
  using Digest = std::array<uint8_t, kDigestSize>;

  void Update(const void* data, size_t size);
  // The digest of everything given so far; the object is spent afterwards.
  Digest Finish();

 private:
  void Block(const uint8_t* block);

  std::array<uint32_t, 5> state_{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};
  std::array<uint8_t, 64> pending_{};
  size_t pendingSize_ = 0;
  uint64_t totalBytes_ = 0;
};

}  // namespace engine
