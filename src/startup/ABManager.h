#pragma once
// The asset archive manager: loads the package archives at start-up, one per frame, keeps them
// for the whole run (its object survives scene loads) and hands out the game's sprites by path.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "sdl/assets/Archive.h"

namespace startup {

class ABManager : public platform::Behaviour<ABManager> {
 public:
  // The archives, in the order they load.
  static constexpr const char* kArchiveNames[] = {"font", "gameatlas", "sound", "mainqx03"};
  static constexpr const char* kSpriteArchive = "gameatlas";
  static constexpr const char* kFacesAtlas = "FacesAtlas";
  static constexpr const char* kItemAtlas = "ItemAtlas";
  // Atlases read only when first drawn; every other atlas of an archive is made ready while the
  // splash plays, so the first screens do not stall. The help pictures are seldom seen.
  static constexpr const char* kOnDemandAtlases[] = {"HelpAtlas"};

  // The manager, or none before its object exists (and after it was destroyed).
  static ABManager* Instance();

  // Every loaded archive under its name, in load order.
  std::vector<std::pair<std::string, std::shared_ptr<platform::Archive>>> abDic;

  // The archive loaded under exactly that name; none (one log line) when it is not loaded.
  std::shared_ptr<platform::Archive> GetBundle(const std::string& abName) const;
  // The sprite of a game path ("Image/Faces/2_1"): before any archive is loaded from the
  // built-in resources; afterwards from "gameatlas", atlas "FacesAtlas" when the second
  // segment is "Faces", else "ItemAtlas", sprite named by the last segment. None otherwise.
  platform::SpritePtr GetSprite(const std::string& path) const;

  std::vector<std::string> LoadedNames() const;
  // Why loading stopped ("" while all is well): a missing or broken archive ends start-up.
  const std::string& loadError() const { return loadError_; }

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  platform::Routine LoaderAb();
  // Loads one archive into abDic; false (logged) when its file is missing or unreadable.
  bool Load(const std::string& abName);
  // Asks for the archive's atlases to be decoded and uploaded ahead of their first draw.
  static void LoadAtlasesAhead(platform::Archive& archive);
  std::shared_ptr<platform::Archive> GetBundleIfLoaded(const std::string& abName) const;
  std::string loadError_;
};

}  // namespace startup
