#pragma once
// The game's three sounds (music, button click, completion of a skewer), the one sound switch
// and the settings' music and effects (GameSettings). They live only in the preference store and
// are read again at every play.
#include "platform/core/SceneObject.h"
#include "sdl/audio/AudioSource.h"

namespace services {

class QX03SoundManager : public platform::Behaviour<QX03SoundManager> {
 public:
  static QX03SoundManager* Instance() { return instance_.get(); }

  // The scene's three audio sources; their clips and looping are set up with the scene.
  platform::Ref<platform::AudioSource> cmpEffAS;
  platform::Ref<platform::AudioSource> clickAS;
  platform::Ref<platform::AudioSource> bgSound;
  void DeclareReferences(platform::ReferenceList& refs) const override;

  void onCreate() override { instance_ = platform::Ref<QX03SoundManager>(this); }

  void StartBgSound();
  void ButtonClick();
  void ItemClick() { ButtonClick(); }
  void CmpEffVoice();
  void CloseSound();
  void OpenSound();

  // The music and the effects at the volume the switch and the settings give them now.
  void ApplySettings();

  // 1 when the stored switch reads as on (absent or 1), else 0.
  static float SwitchVolume();
  static bool IsSoundOn();
  // 1 while music (the click and completion: effects) is heard, else 0.
  static float MusicVolume();
  static float EffectsVolume();

 private:
  static void SetVolumeAndPlay(const platform::Ref<platform::AudioSource>& source, float volume, const char* what);
  static void SetVolume(const platform::Ref<platform::AudioSource>& source, float volume);
  static inline platform::Ref<QX03SoundManager> instance_;
};

// Plays the click if a sound manager exists; the board and the panels call this.
void PlayButtonClick();

}  // namespace services
