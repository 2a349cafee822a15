#pragma once
// The size a PNG declares in its header, read without decoding anything: the atlas loader
// checks it before a page is ever decoded, so no other format and no huge image gets through.
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

struct PngSize {
  std::uint32_t width;
  std::uint32_t height;
};

// The width and height of the IHDR chunk; none when the bytes do not start like a PNG or a
// chunk claims more bytes than the file holds.
std::optional<PngSize> ReadPngSize(const std::vector<std::uint8_t>& bytes);

}  // namespace platform
