/*
 * Sets each sound's volume from the stored settings just before starting it, so a sound that is
 * turned off still plays, at volume 0. ApplySettings, CloseSound and OpenSound only change volumes
 * and start nothing, which lets music already running become silent or audible without starting
 * over.
 */
#include "services/QX03SoundManager.h"

#include <string>

#include "platform/Log.h"
#include "services/GameSettings.h"
#include "services/QX03UseDataManager.h"

namespace services {

bool QX03SoundManager::IsSoundOn() { return QX03UseDataManager::GetInt(QX03UseDataManager::SOUND_SWITCH, 1) == 1; }
float QX03SoundManager::SwitchVolume() { return IsSoundOn() ? 1.0f : 0.0f; }
float QX03SoundManager::MusicVolume() { return GameSettings::Music() ? 1.0f : 0.0f; }
float QX03SoundManager::EffectsVolume() { return GameSettings::Effects() ? 1.0f : 0.0f; }

void QX03SoundManager::SetVolumeAndPlay(const platform::Ref<platform::AudioSource>& source, float volume,
                                        const char* what) {
  // A missing source is logged only when a sound is to be played; SetVolume passes over it in
  // silence.
  if (!source) {
    platform::Log::Error(std::string("QX03SoundManager: no audio source for the ") + what);
    return;
  }
  source->SetVolume(volume);
  source->Play();
}

void QX03SoundManager::SetVolume(const platform::Ref<platform::AudioSource>& source, float volume) {
  if (source) source->SetVolume(volume);
}

void QX03SoundManager::StartBgSound() { SetVolumeAndPlay(bgSound, MusicVolume(), "music"); }
void QX03SoundManager::ButtonClick() { SetVolumeAndPlay(clickAS, EffectsVolume(), "click"); }
void QX03SoundManager::CmpEffVoice() { SetVolumeAndPlay(cmpEffAS, EffectsVolume(), "completion sound"); }

void QX03SoundManager::ApplySettings() {
  SetVolume(bgSound, MusicVolume());
  SetVolume(cmpEffAS, EffectsVolume());
  SetVolume(clickAS, EffectsVolume());
}

void QX03SoundManager::CloseSound() {
  // The click source is left alone: ButtonClick takes its volume from the store before each play,
  // so the next click is silent once the switch is 0.
  SetVolume(bgSound, 0);
  SetVolume(cmpEffAS, 0);
  QX03UseDataManager::SetData(QX03UseDataManager::SOUND_SWITCH, 0);
}

void QX03SoundManager::OpenSound() {
  // Full volume fits both sources because the call below turns on whichever of music and effects
  // was stored as off.
  SetVolume(bgSound, 1);
  SetVolume(cmpEffAS, 1);
  GameSettings::SoundSwitchedOn();  // the switch means both: music and effects are heard again
  QX03UseDataManager::SetData(QX03UseDataManager::SOUND_SWITCH, 1);
}

void PlayButtonClick() {
  if (auto* sound = QX03SoundManager::Instance()) sound->ButtonClick();
}

void QX03SoundManager::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("cmpEffAS", cmpEffAS);
  refs.Need("clickAS", clickAS);
  refs.Need("bgSound", bgSound);
}

}  // namespace services
