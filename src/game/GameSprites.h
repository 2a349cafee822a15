#pragma once
// The one place the game asks for sprites. The archive manager installs the lookups when it is
// created (tests may install their own); without them (headless runs of the game scene alone)
// every lookup answers none and images draw as plain coloured rectangles, which the board survives.
#include <functional>
#include <string>

#include "platform/ui/Sprite.h"

namespace game::GameSprites {

// A sprite by archive, atlas and sprite name, or none.
using AtlasLookup =
    std::function<platform::SpritePtr(const std::string& archive, const std::string& atlas, const std::string& name)>;
// A sprite by game path ("Image/Faces/2_3"), or none: the archive manager's GetSprite.
using PathLookup = std::function<platform::SpritePtr(const std::string& path)>;

void SetAtlasLookup(AtlasLookup lookup);
void SetPathLookup(PathLookup lookup);

platform::SpritePtr Find(const std::string& archive, const std::string& atlas, const std::string& name);
// Game paths, through the archive manager's GetSprite: the second segment "Faces" picks
// FacesAtlas, anything else ItemAtlas, both in "gameatlas"; the last segment names the sprite.
platform::SpritePtr GetSprite(const std::string& path);

// Shorthands for the atlases the scene is drawn with.
inline platform::SpritePtr UI(const std::string& name) { return Find("gameatlas", "UIAtlas", name); }
inline platform::SpritePtr Main(const std::string& name) { return Find("mainqx03", "MainAtlas", name); }
inline platform::SpritePtr Help(const std::string& name) { return Find("mainqx03", "HelpAtlas", name); }

}  // namespace game::GameSprites
