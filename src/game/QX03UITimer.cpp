/*
 * Adds up fixed time steps and calls StepEvent once a full interval has gathered.
 */
#include "game/QX03UITimer.h"

#include "platform/core/Time.h"

namespace game {

void QX03UITimer::onFixedUpdate() {
  if (isPause) return;
  sartNum += platform::Time::fixedDeltaTime();
  if (sartNum >= step) {
    // Subtracted before the call, so a RePlay inside StepEvent leaves sartNum at 0.
    sartNum -= step;
    if (StepEvent) StepEvent();
  }
}

}  // namespace game
