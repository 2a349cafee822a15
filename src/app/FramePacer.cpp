#include "app/FramePacer.h"

#include <algorithm>

namespace app {

void FramePacer::Presented(double now) {
  if (!limiting_ && lastPresent_ >= 0) {
    const double interval = now - lastPresent_;
    earlyInARow_ = interval < kEarlyPresent ? earlyInARow_ + 1 : 0;
    fast_ += interval < kFastPresent ? 1 : 0;
    const bool fastDisplay = ++judged_ == kPresentsJudged && fast_ >= kFastPresentsToLimit;
    if (judged_ == kPresentsJudged) judged_ = fast_ = 0;
    // Once presents proved not to wait, or to wait for more than 60 frames a second, they do
    // not pace this window again.
    if (earlyInARow_ >= kEarlyPresentsToLimit || fastDisplay) limiting_ = true;
  }
  lastPresent_ = now;
  // The frame after one that kept its slot starts a frame after that slot; after a still spell
  // or a slow frame the grid starts again from now.
  // A frame that began in its slot (a wait may end a millisecond early) and presented within it.
  const double sinceSlot = now - nextStart_;
  const bool keptSlot = nextStart_ >= 0 && sinceSlot > -kFrameSeconds / 4 && sinceSlot < kFrameSeconds;
  nextStart_ = keptSlot ? nextStart_ + kFrameSeconds : now + kFrameSeconds;
}

double FramePacer::WaitBeforeNextFrame(double now) const {
  if (!limiting_ || nextStart_ < 0) return 0;
  return std::max(0.0, nextStart_ - now);
}

}  // namespace app
