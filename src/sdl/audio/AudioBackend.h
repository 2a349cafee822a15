#pragma once
// Where audio sources play: the sound device through SDL2_mixer, or the silent backend of
// headless runs. Each source owns one voice (one mixer channel), so each keeps its own volume.
#include <memory>

#include "sdl/audio/AudioClip.h"

namespace platform {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // A voice of its own for one source; -1 when none can be had (logged).
  virtual int OpenVoice() = 0;
  virtual void CloseVoice(int voice) = 0;
  virtual void Play(int voice, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
};

// Plays nothing; a voice counts as playing for its clip's length of game time (for ever when
// looping), so game code that waits for a sound behaves as with a device.
std::unique_ptr<AudioBackend> MakeSilentBackend();
// SDL2_mixer on an opened device; null (logged) when no device opens.
std::unique_ptr<AudioBackend> MakeMixerBackend();

}  // namespace platform
