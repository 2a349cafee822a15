// An atlas page image: checked against a frame table of the size its header declares, then
// decoded (and halved) as a renderer makes its texture.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Quiet.h"
#include "sdl/assets/PngHeader.h"
#include "sdl/assets/SpriteAtlas.h"
#include "sdl/render/ImageDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QuietLog quiet;
  std::vector<uint8_t> png(data, data + size);
  const auto declared = platform::ReadPngSize(png);
  // Small pages only: decoding a large one is allowed but would only make the run slow.
  const uint32_t w = declared && declared->width <= 512 ? declared->width : 1;
  const uint32_t h = declared && declared->height <= 512 ? declared->height : 1;
  const std::string table =
      R"({"frames": {"S": {"frame": {"x": 0, "y": 0, "w": 1, "h": 1}}}, "meta": {"size": {"w": )" + std::to_string(w) +
      R"(, "h": )" + std::to_string(h) + "}}}";
  std::string error;
  auto atlas = platform::SpriteAtlas::Parse("Fuzz", table, std::move(png), &error);
  if (!atlas) return 0;
  const auto& bytes = *atlas->page()->png();
  if (platform::PixelImage image = platform::DecodeImage(bytes.data(), bytes.size(), &error)) {
    if (image.width <= 0 || image.height <= 0 || image.pitch < image.width * 4) __builtin_trap();
    platform::HalveImage(image);
  }
  return 0;
}
