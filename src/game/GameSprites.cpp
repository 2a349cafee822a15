#include "game/GameSprites.h"

#include "startup/ABManager.h"

namespace game::GameSprites {
namespace {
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
  if (TheAtlasLookup()) return TheAtlasLookup()(archive, atlas, name);
  auto* manager = startup::ABManager::Instance();
  if (!manager) return nullptr;
  auto bundle = manager->GetBundle(archive);
  auto spriteAtlas = bundle ? bundle->GetAtlas(atlas) : nullptr;
  return spriteAtlas ? spriteAtlas->GetSprite(name) : nullptr;
}

platform::SpritePtr GetSprite(const std::string& path) {
  if (ThePathLookup()) return ThePathLookup()(path);
  auto* manager = startup::ABManager::Instance();
  return manager ? manager->GetSprite(path) : nullptr;
}

}  // namespace game::GameSprites
