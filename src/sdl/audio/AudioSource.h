#pragma once
// Plays one clip at a time on a voice of its own, so its volume is its own. The clip and the loop
// flag take effect at the next Play(); volume and mute at once, also while playing.
#include <memory>

#include "platform/core/SceneObject.h"
#include "sdl/audio/AudioClip.h"

namespace platform {

class AudioSource : public Behaviour<AudioSource> {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;

  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to [0, 1]
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  // Starts the clip from its beginning (again, if it was playing); without a clip, nothing.
  void Play();
  void Stop();
  bool isPlaying() const;

  void onCreate() override;
  void onPause(bool paused) override;
  void onDestroy() override;

 private:
  int Voice();
  float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }
  float volume_ = 1;
  bool mute_ = false;
  int voice_ = -1;
  int generation_ = -1;  // backend generation the voice belongs to
};

}  // namespace platform
