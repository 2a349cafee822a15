#pragma once
// The art review sheet `skewers --scene Gallery`: every sprite of every atlas with its name, a
// page at a time. A development scene: players never reach it from the game.
#include "platform/core/World.h"

namespace devscenes {

inline constexpr const char* kGalleryScene = "Gallery";

void BuildGallery(platform::World& world);

}  // namespace devscenes
