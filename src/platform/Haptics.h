#pragma once
// The device's vibration motor, where it has one. The platform installs the way to reach it
// (the web page: navigator.vibrate); without one the game knows the device cannot vibrate.
#include <functional>
#include <vector>

namespace platform::Haptics {

// Vibrates in the pattern: on, off, on … in milliseconds.
using Vibrator = std::function<void(const std::vector<int>& pattern)>;

// Installs the device's vibrator; none (the default, a desktop) means no vibration.
void SetVibrator(Vibrator vibrator);
bool Supported();
// Nothing on a device without vibration.
void Vibrate(const std::vector<int>& pattern);

}  // namespace platform::Haptics
