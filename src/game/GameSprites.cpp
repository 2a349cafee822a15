#include "game/GameSprites.h"

#include <vector>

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
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
    parts.push_back(path.substr(start, slash - start));
  parts.push_back(path.substr(start));
  return parts;
}
}  // namespace

void SetAtlasLookup(AtlasLookup lookup) { TheAtlasLookup() = std::move(lookup); }
void SetPathLookup(PathLookup lookup) { ThePathLookup() = std::move(lookup); }

platform::SpritePtr Find(const std::string& archive, const std::string& atlas, const std::string& name) {
  return TheAtlasLookup() ? TheAtlasLookup()(archive, atlas, name) : nullptr;
}

platform::SpritePtr GetSprite(const std::string& path) {
  if (ThePathLookup()) return ThePathLookup()(path);
  const std::vector<std::string> parts = Split(path);
  if (parts.size() < 2) return nullptr;
  return Find("gameatlas", parts[1] == "Faces" ? "FacesAtlas" : "ItemAtlas", parts.back());
}

}  // namespace game::GameSprites
