#pragma once
// A sprite atlas: one page image and its frame table, answering for sprites by name.
//
// The frame table is the common "hash" layout:
//   {"frames": {"<Sprite>": {"frame": {"x":0,"y":0,"w":10,"h":10}}, ...},
//    "meta": {"image": "<Atlas>.png", "size": {"w":64,"h":64}}}
// Sprite names carry no extension.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"
#include "sdl/assets/AtlasPage.h"

namespace platform {

class SpriteAtlas {
 public:
  // Reads a frame table and its page; null with a message in `error` when the table is not
  // valid or a frame lies outside the page.
  static std::shared_ptr<SpriteAtlas> Parse(const std::string& name, const std::string& frameTable,
                                            std::vector<std::uint8_t> pagePng, std::string* error);
  SpriteAtlas(std::string name, std::shared_ptr<AtlasPage> page, std::map<std::string, SpritePtr> sprites)
      : name_(std::move(name)), page_(std::move(page)), sprites_(std::move(sprites)) {}

  const std::string& name() const { return name_; }
  // The sprite of that exact name, or none.
  SpritePtr GetSprite(const std::string& spriteName) const;
  // Every sprite name, sorted.
  std::vector<std::string> SpriteNames() const;
  size_t spriteCount() const { return sprites_.size(); }
  const std::shared_ptr<AtlasPage>& page() const { return page_; }

 private:
  std::string name_;
  std::shared_ptr<AtlasPage> page_;
  std::map<std::string, SpritePtr> sprites_;
};

}  // namespace platform
