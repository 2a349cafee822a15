/*
 * Loads the game scene on request, unless the archive manager holds a load error, which is logged
 * instead.
 */
#include "startup/Main.h"

#include "platform/Log.h"
#include "platform/core/World.h"
#include "startup/ABManager.h"

namespace startup {

void Main::EnterGame() {
  if (auto* manager = ABManager::Instance(); manager && !manager->loadError().empty()) {
    platform::Log::Error("Cannot enter the game: " + manager->loadError());
    return;
  }
  platform::World::Get().LoadScene(kGameScene);
}

}  // namespace startup
