/*
 * Holds the current audio backend, its generation number and the recent play records in one static
 * state. Opening and closing the device both go through Replace, so the generation rises with each
 * swap. A silent backend is there from the start, so Backend() has something to return before
 * OpenDevice.
 */
#include "sdl/audio/Audio.h"

#include <memory>

namespace platform::Audio {
namespace {
struct State {
  std::unique_ptr<AudioBackend> backend = MakeSilentBackend();
  int generation = 0;
  std::vector<PlayRecord> played;
};
State& TheState() {
  static State state;
  return state;
}
void Replace(std::unique_ptr<AudioBackend> backend) {
  State& s = TheState();
  s.backend.reset();  // a device closes before another opens
  s.backend = std::move(backend);
  ++s.generation;
}
}  // namespace

bool OpenDevice() {
  auto mixer = MakeMixerBackend();
  const bool opened = mixer != nullptr;
  Replace(opened ? std::move(mixer) : MakeSilentBackend());
  return opened;
}

void CloseDevice() { Replace(MakeSilentBackend()); }
// The reference dies with the next OpenDevice or CloseDevice, so fetch it again after either.
AudioBackend& Backend() { return *TheState().backend; }
int BackendGeneration() { return TheState().generation; }

const std::vector<PlayRecord>& Played() { return TheState().played; }
void Record(PlayRecord record) {
  auto& played = TheState().played;
  // At 64 records the oldest is dropped first.
  if (played.size() >= kPlayHistory) played.erase(played.begin());
  played.push_back(std::move(record));
}
void ClearPlayed() { TheState().played.clear(); }

}  // namespace platform::Audio
