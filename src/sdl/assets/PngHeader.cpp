#include "sdl/assets/PngHeader.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {
constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, then the IHDR chunk: length 13, "IHDR", width, height (big-endian).
constexpr size_t kHeaderBytes = 8 + 4 + 4 + 4 + 4;

std::uint32_t BigEndian(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}
}  // namespace

std::optional<PngSize> ReadPngSize(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < kHeaderBytes || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
    return std::nullopt;
  const std::uint8_t* chunk = bytes.data() + kSignature.size();
  if (BigEndian(chunk) != 13 || !std::equal(chunk + 4, chunk + 8, "IHDR")) return std::nullopt;
  // Every chunk (length, type, data, checksum) must lie inside the file: a decoder told to
  // read a chunk past the end can spin for a long time before it gives up.
  // The same for a file that stops before its IEND chunk.
  for (size_t at = kSignature.size(); bytes.size() - at >= 12;) {
    const std::uint32_t length = BigEndian(bytes.data() + at);
    if (length > bytes.size() - at - 12) return std::nullopt;
    if (std::equal(bytes.data() + at + 4, bytes.data() + at + 8, "IEND"))
      return PngSize{BigEndian(chunk + 8), BigEndian(chunk + 12)};
    at += 12 + size_t(length);
  }
  return std::nullopt;
}

}  // namespace platform
