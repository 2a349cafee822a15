/*
 * Keeps the two installed sprite lookups and answers a request through them, or with none while no
 * lookup is set.
 */
#include "game/GameSprites.h"

namespace game::GameSprites {
namespace {
// Built on the first call, so a lookup can be installed even while other statics are still being
// set up.
AtlasLookup& TheAtlasLookup() {
  static AtlasLookup lookup;
  return lookup;
}
PathLookup& ThePathLookup() {
  static PathLookup lookup;
  return lookup;
}
}  // namespace

void SetAtlasLookup(AtlasLookup lookup) { TheAtlasLookup() = std::move(lookup); }
void SetPathLookup(PathLookup lookup) { ThePathLookup() = std::move(lookup); }

platform::SpritePtr Find(const std::string& archive, const std::string& atlas, const std::string& name) {
  return TheAtlasLookup() ? TheAtlasLookup()(archive, atlas, name) : nullptr;
}

platform::SpritePtr GetSprite(const std::string& path) { return ThePathLookup() ? ThePathLookup()(path) : nullptr; }

}  // namespace game::GameSprites
