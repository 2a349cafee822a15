#pragma once
// Sprites built into the application: loose PNG files of the Resources folder beside the
// archives, named by their path without extension ("Image/Faces/2_1" is
// Resources/Image/Faces/2_1.png). Each file is one whole-image sprite.
#include <string>

#include "platform/ui/Sprite.h"

namespace startup::BuiltInSprites {

// The sprite of that resource path, or none (one log line) when there is no such PNG.
platform::SpritePtr Load(const std::string& path);

}  // namespace startup::BuiltInSprites
