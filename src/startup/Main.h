#pragma once
// Leaves the boot scene for the game scene; bound to the splash's end event.
#include "platform/core/SceneObject.h"

namespace startup {

class Main : public platform::Behaviour<Main> {
 public:
  static constexpr const char* kGameScene = "MainQX03";

  // Loads the game scene in place of every loaded scene. Not while an archive failed to load:
  // the game scene would have no art, so start-up stops on the boot scene with its log line.
  void EnterGame();
};

}  // namespace startup
