/*
 * Sprites are sorted by name, decoded to RGBA, packed, copied onto one transparent page and
 * written out with a table of their positions. After sorting, the sprite list, images, sizes and
 * packed positions all share one index, so none may be reordered alone. Edge colours are spread
 * only once every sprite is on the page, since they come from neighbouring pixels. Both outputs
 * are first written under .part names and then renamed into place. The first failing step stops
 * the run and leaves its reason in the error string.
 */
#include "atlas/AtlasBuilder.h"

#include <nlohmann/json.hpp>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>
#include <system_error>

#include "atlas/EdgeBleed.h"
#include "atlas/RectPacking.h"

namespace atlas {
namespace {

// Rows run top to bottom without gaps, four bytes a pixel, so rgba holds w * h * 4 bytes. Sprites
// and the page share this layout, which lets Blit copy whole rows.
struct Image {
  int w = 0;
  int h = 0;
  std::vector<std::uint8_t> rgba;
};

// Asks stb for four channels whatever the file holds, so later steps can count on RGBA; the file's
// own channel count goes unused. The pixels are copied into the vector because stb's buffer must
// be released with stbi_image_free.
bool LoadImage(const std::filesystem::path& path, Image& image, std::string& error) {
  int channels = 0;
  stbi_uc* pixels = stbi_load(path.c_str(), &image.w, &image.h, &channels, 4);
  if (pixels == nullptr) {
    error = "cannot read " + path.string() + ": " + stbi_failure_reason();
    return false;
  }
  image.rgba.assign(pixels, pixels + std::size_t(image.w) * image.h * 4);
  stbi_image_free(pixels);
  return true;
}

// Copies without clipping or blending, so the sprite must lie wholly inside the page; PackRects
// ensures this by sizing the page to the sprites' bounds. At (10, 2) on a page 64 wide, the first
// row lands at byte (2 * 64 + 10) * 4 = 552.
void Blit(const Image& sprite, Position at, Image& page) {
  for (int row = 0; row < sprite.h; ++row) {
    const std::uint8_t* from = sprite.rgba.data() + std::size_t(row) * sprite.w * 4;
    std::uint8_t* to = page.rgba.data() + (std::size_t(at.y + row) * page.w + at.x) * 4;
    std::memcpy(to, from, std::size_t(sprite.w) * 4);
  }
}

nlohmann::json FrameTable(const std::string& atlasName, const std::vector<SpriteSource>& sprites,
                          const std::vector<Image>& images, const Packing& packing) {
  nlohmann::json frames = nlohmann::json::object();
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const int w = images[i].w;
    const int h = images[i].h;
    // Sprite names are the keys, so they must be unique or a later sprite would replace an earlier
    // one's entry. Rotated and trimmed stay false because Blit copies each image upright and
    // whole.
    frames[sprites[i].name] = {
        {"frame", {{"x", packing.positions[i].x}, {"y", packing.positions[i].y}, {"w", w}, {"h", h}}},
        {"rotated", false},
        {"trimmed", false},
        {"spriteSourceSize", {{"x", 0}, {"y", 0}, {"w", w}, {"h", h}}},
        {"sourceSize", {{"w", w}, {"h", h}}},
    };
  }
  return {
      {"frames", frames},
      {"meta",
       {{"image", atlasName + ".png"},
        {"format", "RGBA8888"},
        {"size", {{"w", packing.page.w}, {"h", packing.page.h}}},
        {"scale", "1"}}},
  };
}

// Writes through a temporary file so a failed run never leaves a half-written output.
bool Publish(const std::filesystem::path& temporary, const std::filesystem::path& target, std::string& error) {
  std::error_code code;
  std::filesystem::rename(temporary, target, code);
  if (code) {
    error = "cannot write " + target.string() + ": " + code.message();
    // The message is built before this call, which overwrites the code.
    std::filesystem::remove(temporary, code);
    return false;
  }
  return true;
}

}  // namespace

bool BuildAtlas(const std::string& atlasName, const std::vector<SpriteSource>& sprites,
                const std::filesystem::path& outDir, const AtlasOptions& options, std::string& error) {
  const std::string prefix = "atlas " + atlasName + ": ";
  if (sprites.empty()) {
    error = prefix + "no sprites";
    return false;
  }
  // A sorted copy makes the result independent of the order the sprites arrive in, and puts equal
  // names side by side for the duplicate check.
  std::vector<SpriteSource> sorted = sprites;
  std::sort(sorted.begin(), sorted.end(), [](const SpriteSource& a, const SpriteSource& b) { return a.name < b.name; });
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    if (sorted[i].name == sorted[i - 1].name) {
      error = prefix + "two sprites are named " + sorted[i].name;
      return false;
    }
  }

  std::vector<Image> images(sorted.size());
  std::vector<Size> sizes;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (!LoadImage(sorted[i].image, images[i], error)) {
      error = prefix + error;
      return false;
    }
    sizes.push_back({images[i].w, images[i].h});
  }

  const std::string limit = std::to_string(options.maxSide) + "x" + std::to_string(options.maxSide);
  // Checked before packing so the message can name the sprite at fault. A side of exactly maxSide
  // passes, as padding may fall outside the page.
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (images[i].w > options.maxSide || images[i].h > options.maxSide) {
      error = prefix + "sprite " + sorted[i].name + " is " + std::to_string(images[i].w) + "x" +
              std::to_string(images[i].h) + ", larger than a whole " + limit + " page";
      return false;
    }
  }
  const auto packing = PackRects(sizes, options.padding, options.maxSide);
  if (!packing) {
    // The list is not empty here, so there is a largest image; 64-bit areas keep the products from
    // overflowing.
    const auto largest = std::max_element(images.begin(), images.end(), [](const Image& a, const Image& b) {
      return std::int64_t(a.w) * a.h < std::int64_t(b.w) * b.h;
    });
    error = prefix + std::to_string(sorted.size()) + " sprites (largest " + std::to_string(largest->w) + "x" +
            std::to_string(largest->h) + ") do not fit on one " + limit +
            " page; split the folder or shrink the sprites";
    return false;
  }

  Image page;
  page.w = packing->page.w;
  page.h = packing->page.h;
  // Zero bytes mean transparent black, and the bleed recognises the gaps between sprites by their
  // zero alpha.
  page.rgba.assign(std::size_t(page.w) * page.h * 4, 0);
  for (std::size_t i = 0; i < images.size(); ++i) Blit(images[i], packing->positions[i], page);
  // With the default padding of 2 this fills three rings.
  BleedEdgeColours(page.rgba, page.w, page.h, options.padding + 1);

  std::error_code code;
  std::filesystem::create_directories(outDir, code);
  const auto pngPath = outDir / (atlasName + ".png");
  const auto jsonPath = outDir / (atlasName + ".json");
  const auto pngTemporary = outDir / (atlasName + ".png.part");
  const auto jsonTemporary = outDir / (atlasName + ".json.part");

  if (!stbi_write_png(pngTemporary.c_str(), page.w, page.h, 4, page.rgba.data(), page.w * 4)) {
    error = prefix + "cannot write " + pngTemporary.string();
    return false;
  }
  {
    // The block closes the stream before the file is renamed.
    std::ofstream json(jsonTemporary, std::ios::binary);
    json << FrameTable(atlasName, sorted, images, *packing).dump(1) << '\n';
    if (!json) {
      error = prefix + "cannot write " + jsonTemporary.string();
      return false;
    }
  }
  // Neither target is replaced until both temporary files are written, and the table is not
  // published if the page's rename fails.
  return Publish(pngTemporary, pngPath, error) && Publish(jsonTemporary, jsonPath, error);
}

}  // namespace atlas
