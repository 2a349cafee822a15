#pragma once
// A sprite: a named rectangle of an atlas page. Pages are decoded lazily by whoever draws them,
// so headless runs never decode images.
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace platform {

class AtlasPage;  // the decoded page image; defined by the asset loader

struct Sprite {
  std::string name;
  std::string atlas;
  int x = 0, y = 0, w = 0, h = 0;  // pixels in the page, origin top-left
  std::shared_ptr<AtlasPage> page;
};
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace platform
