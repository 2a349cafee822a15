// The web page's own SHA-1 and the Base64 encoding give exactly what OpenSSL gives on the desktop,
// at every padding boundary and however the input is split.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>
#include <string>
#include <vector>

#include "engine/io/FileManage.h"
#include "engine/util/Base64.h"
#include "engine/util/Sha1.h"

namespace {

// The fixed seed makes a failing size repeatable.
std::vector<uint8_t> RandomBytes(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> bytes(size);
  for (auto& b : bytes) b = static_cast<uint8_t>(random());
  return bytes;
}

// Writes the high half of each byte first, in lower case, to match the text GetFileHash returns.
std::string Hex(const engine::Sha1::Digest& digest) {
  std::string out;
  for (uint8_t b : digest) out += "0123456789abcdef"[b >> 4], out += "0123456789abcdef"[b & 15];
  return out;
}

TEST(WebCodecsTest, OurSha1MatchesTheDesktopsForEveryBlockBoundaryAndSplit) {
  // A well-known digest checks the desktop side itself before it serves as the reference.
  EXPECT_EQ(engine::FileManage::GetFileHash(engine::Bytes{'a', 'b', 'c'}), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // Blocks are 64 bytes and padding needs at least 9, so 55 bytes still fit one block while 56
  // spill into a second; 119 and 120 repeat this one block later. At size 0 Update is never
  // called.
  for (size_t size : {0, 1, 3, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129, 1000, 1 << 20}) {
    const std::vector<uint8_t> bytes = RandomBytes(size, static_cast<unsigned>(size));
    const std::string desktop = engine::FileManage::GetFileHash(bytes);  // OpenSSL on the desktop
    for (size_t chunk : {size_t{1}, size_t{7}, size_t{64}, size_t{65}, size ? size : 1}) {
      engine::Sha1 sha;
      for (size_t at = 0; at < size; at += chunk) sha.Update(bytes.data() + at, std::min(chunk, size - at));
      EXPECT_EQ(Hex(sha.Finish()), desktop) << size << " bytes in pieces of " << chunk;
    }
  }
}

TEST(WebCodecsTest, Base64EncodingMatchesOpenSsl) {
  for (size_t size = 0; size < 200; ++size) {
    const std::vector<uint8_t> bytes = RandomBytes(size, static_cast<unsigned>(size) + 1000);
    // Four characters per started group of three, plus the terminating null that EVP_EncodeBlock
    // writes: 4 bytes need 9. Its return value omits the null, so resizing leaves 8.
    std::string expected(4 * ((size + 2) / 3) + 1, '\0');
    expected.resize(static_cast<size_t>(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(expected.data()), bytes.data(), int(size))));
    EXPECT_EQ(engine::Base64Encode(bytes), expected) << size;
  }
}

}  // namespace
