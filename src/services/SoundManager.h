#pragma once
// The pooled sound player, a general fire-and-forget player beside the game's own sound manager:
// one reused background channel (child "BG") and a new effect channel per sound, named after its
// clip, each removing itself when its clip is over. Mute is saved under "isMute"; the volume is
// given to every channel it starts.
#include <memory>

#include "platform/core/SceneObject.h"
#include "sdl/audio/AudioClip.h"
#include "services/GameAudioSource.h"

namespace services {

class SoundManager : public platform::Behaviour<SoundManager> {
 public:
  static constexpr const char* kObjectName = "SoundManager";
  static constexpr const char* kBackgroundChannel = "BG";
  static constexpr const char* kMuteKey = "isMute";

  float volume = 1;
  bool isMute = false;

  // The live manager: the last one found, else the object "SoundManager" with the component,
  // else a new object of that name.
  static SoundManager* GetSoundManager();
  static void Play(std::shared_ptr<platform::AudioClip> audioClip, bool isLoop, bool isBG);
  static void SetVolume(float volume);
  // Reads the saved flag into the manager and answers it.
  static bool IsMute();
  // Applies the flag to the manager and every channel, and saves it.
  static void SetIsMute(bool value);

  // Without a clip the background channel stops (and goes); an effect without a clip is ignored.
  void PPlay(std::shared_ptr<platform::AudioClip> audioClip, bool isLoop, bool isBG);
  void PSetVolume(float value);
  void SetMute(bool value);

 private:
  GameAudioSource* CreateChannel(const std::string& name);
  template <class Fn>
  void ForEachChannel(Fn fn);
};

}  // namespace services
