/*
 * Enters the scene builders under their names and adds the driver's state fields and replay
 * command. Run needs this done before it looks up a scene or feeds the driver a replay.
 */
#include "app/GameRegistry.h"

#include "devscenes/GalleryScene.h"
#include "platform/core/World.h"
#include "startup/DriverStateFields.h"
#include "startup/Main.h"
#include "startup/ReplayCommand.h"
#include "startup/scenes/BootScene.h"
#include "startup/scenes/MainQX03Scene.h"

namespace app {

void RegisterGame() {
  using platform::World;
  World::RegisterScene(startup::kBootScene, startup::BuildBootScene);
  World::RegisterScene(startup::Main::kGameScene, startup::BuildMainQX03);
  World::RegisterScene(devscenes::kGalleryScene, devscenes::BuildGallery);
  startup::RegisterDriverStateFields();
  startup::RegisterReplayCommand();
}

}  // namespace app
