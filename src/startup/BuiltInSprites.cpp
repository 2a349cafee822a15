/*
 * Makes a sprite from one loose PNG: reads the bytes, takes the size from the file's header
 * without decoding the picture, then hands the bytes to an atlas page made for this sprite alone.
 */
#include "startup/BuiltInSprites.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Log.h"
#include "sdl/assets/AtlasPage.h"
#include "sdl/assets/Resources.h"

namespace startup::BuiltInSprites {
namespace {
struct PngSize {
  int width, height;
};

// Width and height from the IHDR chunk, which a PNG file must start with.
std::optional<PngSize> ReadPngSize(const std::vector<std::uint8_t>& png) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 24 bytes cover the signature (8), the chunk's length (4) and type (4), and the width and
  // height (4 each), so the reads below stay inside the data.
  if (png.size() < 24 || !std::equal(kSignature, kSignature + 8, png.begin())) return std::nullopt;
  if (png[12] != 'I' || png[13] != 'H' || png[14] != 'D' || png[15] != 'R') return std::nullopt;
  auto be32 = [&](size_t at) {
    // Most significant byte first: 00 00 01 2C gives 256 + 44 = 300. A value with the top bit set
    // comes out negative and is refused below.
    return int(png[at]) << 24 | int(png[at + 1]) << 16 | int(png[at + 2]) << 8 | int(png[at + 3]);
  };
  PngSize size{be32(16), be32(20)};
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  return size;
}
}  // namespace

platform::SpritePtr Load(const std::string& path) {
  auto folder = platform::Resources::Folder();
  if (!folder) return nullptr;
  auto bytes = folder->ReadBytes(path + ".png");
  if (!bytes) return nullptr;
  auto size = ReadPngSize(*bytes);
  if (!size) {
    platform::Log::Error("Built-in sprite " + path + " is not a PNG image");
    return nullptr;
  }
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the name.
  const std::string name = path.substr(path.rfind('/') + 1);
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = name;
  sprite->w = size->width;
  sprite->h = size->height;
  sprite->page = std::make_shared<platform::AtlasPage>(path, std::move(*bytes), size->width, size->height);
  return sprite;
}

}  // namespace startup::BuiltInSprites
