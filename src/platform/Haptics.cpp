/*
 * Keeps one vibrator for the whole program; an empty function stands for no vibration and must not
 * be called, hence the test in Vibrate.
 */
#include "platform/Haptics.h"

namespace platform::Haptics {

namespace {
Vibrator& Installed() {
  static Vibrator vibrator;
  return vibrator;
}
}  // namespace

void SetVibrator(Vibrator vibrator) { Installed() = std::move(vibrator); }
bool Supported() { return static_cast<bool>(Installed()); }

void Vibrate(const std::vector<int>& pattern) {
  if (Installed() && !pattern.empty()) Installed()(pattern);
}

}  // namespace platform::Haptics
