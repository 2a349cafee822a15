#pragma once
// One channel of the pooled sound player: an object with an audio source (which this component
// plays through) that plays one clip.
// A channel that plays a clip once removes its own object when the clip is over.
#include <memory>

#include "platform/core/SceneObject.h"
#include "sdl/audio/AudioClip.h"

namespace services {

class GameAudioSource : public platform::Behaviour<GameAudioSource> {
 public:
  std::shared_ptr<platform::AudioClip> mAudioClip;
  bool mIsLoop = false;

  // The mute flag of the channel's audio source.
  bool IsMute() const;
  void SetIsMute(bool mute);

  // A new clip is taken with its loop flag and played (a one-shot clip ends the channel after
  // its length); the clip already held plays only when the source is not playing it now.
  void Play(std::shared_ptr<platform::AudioClip> audioClip, bool isLoop);
  void SetVolume(float volume);
  // Removes the channel's object.
  void Finish();
};

}  // namespace services
