#pragma once
// Decoding of image files (PNG, through SDL_image) into 32-bit pixels, R, G, B, A bytes in that
// order (SDL's RGBA32), the layout page textures are made in. Safe to call on any thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

struct PixelImage {
  int width = 0, height = 0;
  int pitch = 0;                         // bytes from one row to the next, rows from the top
  const std::uint8_t* pixels = nullptr;  // null when decoding failed
  std::shared_ptr<const void> storage;   // owns the pixels
  explicit operator bool() const { return pixels != nullptr; }
};

// The decoded image, or an empty one with the reason in `error`. An image already in RGBA32 (as
// SDL_image gives every PNG with an alpha channel) is handed over as decoded, without a copy.
PixelImage DecodeImage(const std::uint8_t* bytes, std::size_t size, std::string* error);

// The image at half its width and height (rounded up): each pixel the mean of the 2 x 2 it
// covers, colours weighted by their alpha so transparent texels add no colour (where all four
// are transparent the plain mean keeps the atlas's edge bleed).
PixelImage HalveImage(const PixelImage& image);
// DecodeImage then HalveImage, without ever holding the whole image at full size where the
// build has libpng (two rows at a time for a PNG that is not interlaced).
PixelImage DecodeImageHalved(const std::uint8_t* bytes, std::size_t size, std::string* error);

}  // namespace platform
