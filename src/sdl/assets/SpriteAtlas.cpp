/*
 * Turns a JSON frame table and PNG bytes into an atlas, or into one error text. Parse checks the
 * declared page size first, then the PNG header against it, and only then builds the page and cuts
 * the frames, since each frame is measured against the page. The helpers report trouble by
 * throwing, and Parse turns those exceptions into a null result, so a single bad frame refuses the
 * whole atlas.
 */
#include "sdl/assets/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "sdl/assets/PngHeader.h"

namespace platform {
namespace {
// Thrown by the checks below and caught in Parse, which puts the atlas name in front of the text.
struct AtlasError {
  std::string why;
};

// A page as large as the biggest texture phones take; a frame table or page header declaring
// more is refused before anything is decoded.
constexpr int kMaxPageSide = 8192;
// Limits the area on top of the side: 8192x2048 just fits, while 8192x4096 is refused although
// both sides are allowed.
constexpr std::int64_t kMaxPagePixels = 4096 * 4096;

// A whole number in 0 … `max` (frame tables hold pixel positions and sizes, nothing else).
int CheckedInt(const nlohmann::json& object, const char* key, int max, const std::string& where) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number_integer())
    throw AtlasError{where + " has no whole number \"" + key + "\""};
  // Compared at 64 bits in the signedness the parser stored, before narrowing to int; 4294967297
  // could otherwise pass as 1.
  const bool inRange = found->is_number_unsigned()
                           ? found->get<std::uint64_t>() <= std::uint64_t(max)
                           : found->get<std::int64_t>() >= 0 && found->get<std::int64_t>() <= max;
  if (!inRange) throw AtlasError{where + ": \"" + key + "\" is out of range (0 to " + std::to_string(max) + ")"};
  return found->get<int>();
}

std::map<std::string, SpritePtr> ReadFrames(const std::string& atlasName, const nlohmann::json& table,
                                            const std::shared_ptr<AtlasPage>& page) {
  const auto frames = table.find("frames");
  if (frames == table.end() || !frames->is_object()) throw AtlasError{"frame table has no \"frames\" object"};
  if (frames->empty()) throw AtlasError{"frame table has no frames"};
  std::map<std::string, SpritePtr> sprites;
  for (const auto& [spriteName, entry] : frames->items()) {
    const std::string where = "sprite " + spriteName;
    const auto frame = entry.is_object() ? entry.find("frame") : entry.end();
    if (frame == entry.end() || !frame->is_object()) throw AtlasError{where + " has no \"frame\" object"};
    const int x = CheckedInt(*frame, "x", page->width(), where), y = CheckedInt(*frame, "y", page->height(), where);
    const int w = CheckedInt(*frame, "w", page->width(), where), h = CheckedInt(*frame, "h", page->height(), where);
    // Since w and h are already at most the page's sides, the subtractions cannot go negative. On
    // a page 64 wide, a frame of w 10 fits at x 54 but not at x 55.
    if (w == 0 || h == 0 || x > page->width() - w || y > page->height() - h)
      throw AtlasError{where + " lies outside the page"};
    sprites.emplace(spriteName, std::make_shared<const Sprite>(Sprite{spriteName, atlasName, x, y, w, h, page}));
  }
  return sprites;
}

// The page must be a PNG of exactly the size the frame table declares.
void CheckPage(const std::vector<std::uint8_t>& png, int pageW, int pageH) {
  // Reads the declared size without decoding pixels, so a mismatch costs little.
  const auto size = ReadPngSize(png);
  if (!size) throw AtlasError{"page is not a PNG image"};
  if (size->width != std::uint32_t(pageW) || size->height != std::uint32_t(pageH))
    throw AtlasError{"page image is " + std::to_string(size->width) + "x" + std::to_string(size->height) +
                     ", the frame table says " + std::to_string(pageW) + "x" + std::to_string(pageH)};
}
}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& name, const std::string& frameTable,
                                                std::vector<std::uint8_t> pagePng, std::string* error) {
  std::string why;
  try {
    const auto table = nlohmann::json::parse(frameTable);
    // A missing key makes at() throw a JSON exception, which the first catch below reports just
    // like a syntax error.
    const auto& size = table.at("meta").at("size");
    if (!size.is_object()) throw AtlasError{"page size is not an object"};
    const int pageW = CheckedInt(size, "w", kMaxPageSide, "page size");
    const int pageH = CheckedInt(size, "h", kMaxPageSide, "page size");
    if (pageW == 0 || pageH == 0) throw AtlasError{"page size is not positive"};
    if (std::int64_t(pageW) * pageH > kMaxPagePixels) throw AtlasError{"page is larger than a page may be"};
    // Must come before the next line, which moves the bytes away.
    CheckPage(pagePng, pageW, pageH);
    auto page = std::make_shared<AtlasPage>(name, std::move(pagePng), pageW, pageH);
    // Needs the page for its bounds, so it runs before the page is moved into the atlas.
    auto sprites = ReadFrames(name, table, page);
    return std::make_shared<SpriteAtlas>(name, std::move(page), std::move(sprites));
  } catch (const nlohmann::json::exception& e) {
    why = std::string("frame table is not valid: ") + e.what();
  } catch (const AtlasError& e) {
    why = e.why;
  }
  if (error) *error = "atlas " + name + ": " + why;
  return nullptr;
}

SpritePtr SpriteAtlas::GetSprite(const std::string& spriteName) const {
  auto it = sprites_.find(spriteName);
  return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  // The map iterates in key order, which is what makes the result sorted.
  for (const auto& entry : sprites_) names.push_back(entry.first);
  return names;
}

}  // namespace platform
