/*
 * Plays fixed patterns through the platform's haptics, reading the player's setting at each call,
 * so a changed setting applies at once.
 */
#include "services/Vibration.h"

#include "platform/Haptics.h"
#include "services/GameSettings.h"

namespace services::Vibration {

namespace {
void Play(const std::vector<int>& pattern) {
  if (GameSettings::Vibration()) platform::Haptics::Vibrate(pattern);
}
}  // namespace

bool Available() { return platform::Haptics::Supported(); }
void Skewer() { Play({40}); }
void Failure() { Play({90, 70, 90}); }

}  // namespace services::Vibration
