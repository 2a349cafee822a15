/*
 * Builds an atlas from a JSON frame table and the PNG bytes of its page, without decoding the
 * image. Parse reads the page size first, because ReadFrames checks every sprite rectangle against
 * it. Failures inside travel as exceptions and leave Parse as null plus a message, so a
 * half-filled atlas is never returned.
 */
#include "platform/assets/SpriteAtlas.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {
// Carries the reason for a table that is valid JSON but unusable; caught in Parse beside the JSON
// library's own exceptions.
struct AtlasError {
  std::string why;
};

std::map<std::string, SpritePtr> ReadFrames(const std::string& atlasName, const nlohmann::json& table,
                                            const std::shared_ptr<AtlasPage>& page) {
  const auto frames = table.find("frames");
  if (frames == table.end() || !frames->is_object()) throw AtlasError{"frame table has no \"frames\" object"};
  std::map<std::string, SpritePtr> sprites;
  for (const auto& [spriteName, entry] : frames->items()) {
    const auto& frame = entry.at("frame");
    // A missing x or y becomes -1 and a missing w or h becomes 0, so the check below rejects
    // incomplete frames too.
    Sprite sprite{spriteName, atlasName, frame.value("x", -1), frame.value("y", -1), frame.value("w", 0),
                  frame.value("h", 0), page};
    // Touching the edge is allowed: on a page 128 wide, x 100 with w 28 passes and w 29 fails. One
    // bad sprite rejects the whole atlas.
    if (sprite.x < 0 || sprite.y < 0 || sprite.w <= 0 || sprite.h <= 0 || sprite.x + sprite.w > page->width() ||
        sprite.y + sprite.h > page->height())
      throw AtlasError{"sprite " + spriteName + " lies outside the page"};
    sprites.emplace(spriteName, std::make_shared<const Sprite>(std::move(sprite)));
  }
  return sprites;
}
}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& name, const std::string& frameTable,
                                                std::vector<std::uint8_t> pagePng, std::string* error) {
  std::string why;
  try {
    const auto table = nlohmann::json::parse(frameTable);
    const auto& size = table.at("meta").at("size");
    const int pageW = size.at("w").get<int>(), pageH = size.at("h").get<int>();
    if (pageW <= 0 || pageH <= 0) throw AtlasError{"page size is not positive"};
    auto page = std::make_shared<AtlasPage>(name, std::move(pagePng), pageW, pageH);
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

// An unknown name gives null, with no log line.
SpritePtr SpriteAtlas::GetSprite(const std::string& spriteName) const {
  auto it = sprites_.find(spriteName);
  return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  for (const auto& entry : sprites_) names.push_back(entry.first);
  return names;
}

}  // namespace platform
