#pragma once
// The game scene "MainQX03" (the name Main::kGameScene enters): the stall with the board and
// every screen around it.
#include "platform/core/World.h"

namespace startup {

void BuildMainQX03(platform::World& world);

}  // namespace startup
