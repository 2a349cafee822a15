#pragma once
// The loose `Resources/` folder beside the archives: what the game needs before any archive is
// open (the splash art). Same layout as an archive (atlases/<Atlas>.png + .json).
#include <memory>
#include <string>

#include "sdl/assets/Archive.h"

namespace platform {

namespace Resources {
// The folder as an archive, opened on first use from the package folder (again if the package
// folder changed); null with one log line when it is not there.
std::shared_ptr<Archive> Folder();
std::shared_ptr<SpriteAtlas> GetAtlas(const std::string& atlasName);
}  // namespace Resources

}  // namespace platform
