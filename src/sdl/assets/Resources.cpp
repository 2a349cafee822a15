/*
 * Keeps one open archive for the loose folder and looks atlases up in it, reopening when the path
 * changes.
 */
#include "sdl/assets/Resources.h"

#include "platform/Log.h"
#include "platform/System.h"

namespace platform::Resources {

std::shared_ptr<Archive> Folder() {
  static std::shared_ptr<Archive> folder;
  static std::string openedFrom;
  const std::string path = System::StreamingAssetsPath() + "Resources";
  if (path != openedFrom) {
    // Recorded before the open, so a failure is neither retried nor logged again until the path
    // changes.
    openedFrom = path;
    std::string error;
    folder = Archive::Open("Resources", path, &error);
    if (!folder) Log::Error(error);
  }
  return folder;
}

std::shared_ptr<SpriteAtlas> GetAtlas(const std::string& atlasName) {
  auto folder = Folder();
  return folder ? folder->GetAtlas(atlasName) : nullptr;
}

}  // namespace platform::Resources
