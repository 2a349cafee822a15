#pragma once
// The game's two vibrations: a short tap when a skewer is made, a double buzz at a failure (a
// piece past the last row, a customer leaving angry). Only with the vibration setting on and on
// a device that can vibrate.
namespace services::Vibration {

bool Available();  // the device can vibrate
void Skewer();
void Failure();

}  // namespace services::Vibration
