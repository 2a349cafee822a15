#pragma once
// The program's audio output: silent until a window run opens the sound device, and silent again
// (with one log line) when no device opens. Every play is recorded with its clip and volume, so
// tests and the driver's `state` can tell what was heard, with or without a device.
#include <string>
#include <vector>

#include "sdl/audio/AudioBackend.h"

namespace platform {

struct PlayRecord {
  std::string clip;
  std::string source;  // path of the source's object
  float volume = 1;
  bool loop = false;
  float time = 0;  // game time of the play
};

namespace Audio {
// Opens the sound device; false (and the silent backend) when none opens.
bool OpenDevice();
// Back to the silent backend (end of a window run).
void CloseDevice();
AudioBackend& Backend();
// Changes whenever the backend is replaced, so sources know their voices are gone.
int BackendGeneration();

// The most recent plays, oldest first (at most kPlayHistory).
inline constexpr size_t kPlayHistory = 64;
const std::vector<PlayRecord>& Played();
void Record(PlayRecord record);
void ClearPlayed();
}  // namespace Audio

}  // namespace platform
