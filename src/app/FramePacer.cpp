#include "app/FramePacer.h"

#include <algorithm>

namespace app {

void FramePacer::Presented(double now) {
  if (!limiting_ && lastPresent_ >= 0) {
    earlyInARow_ = now - lastPresent_ < kEarlyPresent ? earlyInARow_ + 1 : 0;
    // Once presents proved not to wait, they are not trusted again for this window.
    if (earlyInARow_ >= kEarlyPresentsToLimit) limiting_ = true;
  }
  lastPresent_ = now;
}

double FramePacer::WaitBeforeNextFrame(double now) const {
  if (!limiting_ || lastPresent_ < 0) return 0;
  return std::max(0.0, lastPresent_ + kFrameSeconds - now);
}

}  // namespace app
