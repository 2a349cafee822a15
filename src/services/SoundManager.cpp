/*
 * Plays clips on child objects of one manager object, each channel pairing an audio source with a
 * GameAudioSource. The static calls find or create the manager first; PPlay then reuses the
 * background child or makes a new child for an effect. A channel gets the manager's mute flag and
 * volume before its clip starts, and later changes go to the channels that exist at that moment.
 */
#include "services/SoundManager.h"

#include "platform/core/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "sdl/audio/AudioSource.h"

namespace services {
namespace {
platform::Ref<SoundManager>& TheInstance() {
  static platform::Ref<SoundManager> instance;
  return instance;
}
}  // namespace

SoundManager* SoundManager::GetSoundManager() {
  if (auto* manager = TheInstance().get()) return manager;
  auto& world = platform::World::Get();
  SoundManager* manager = nullptr;
  if (auto* object = world.Find(kObjectName)) manager = object->GetComponent<SoundManager>();
  if (!manager) manager = world.CreateObject(kObjectName)->AddComponent<SoundManager>();
  TheInstance() = platform::Ref<SoundManager>(manager);
  return manager;
}

void SoundManager::Play(std::shared_ptr<platform::AudioClip> audioClip, bool isLoop, bool isBG) {
  GetSoundManager()->PPlay(std::move(audioClip), isLoop, isBG);
}

void SoundManager::SetVolume(float value) {
  auto* manager = GetSoundManager();
  manager->volume = value;
  manager->PSetVolume(value);
}

bool SoundManager::IsMute() {
  auto* manager = GetSoundManager();
  // Only the manager's field is refreshed here; channels that already exist keep their mute state.
  // PPlay uses this field, not the saved flag.
  manager->isMute = platform::PlayerPrefs::GetInt(kMuteKey, 0) == 1;
  return manager->isMute;
}

void SoundManager::SetIsMute(bool value) {
  auto* manager = GetSoundManager();
  manager->isMute = value;
  manager->SetMute(value);
  platform::PlayerPrefs::SetInt(kMuteKey, value ? 1 : 0);
  platform::PlayerPrefs::Save();
}

void SoundManager::PPlay(std::shared_ptr<platform::AudioClip> audioClip, bool isLoop, bool isBG) {
  GameAudioSource* channel = nullptr;
  if (isBG) {
    platform::SceneObject* background = gameObject()->Find(kBackgroundChannel);
    if (!background) {
      if (!audioClip) return;
      channel = CreateChannel(kBackgroundChannel);
    } else if (!audioClip) {
      platform::World::Get().Destroy(background);
      return;
    } else {
      channel = background->GetComponent<GameAudioSource>();
      if (!channel) {
        // A background child may exist without its components; the source is added first because
        // GameAudioSource plays through it.
        if (!background->GetComponent<platform::AudioSource>()) background->AddComponent<platform::AudioSource>();
        channel = background->AddComponent<GameAudioSource>();
      }
    }
  } else {
    if (!audioClip) return;
    channel = CreateChannel(audioClip->name());
  }
  channel->SetIsMute(GetSoundManager()->isMute);
  channel->SetVolume(volume);
  // On the reused background channel, the clip it already holds plays on without a restart, while
  // a different clip replaces it.
  channel->Play(std::move(audioClip), isLoop);
}

GameAudioSource* SoundManager::CreateChannel(const std::string& name) {
  // Being a child of the manager's object is what lets ForEachChannel reach the channel later.
  auto* object = platform::World::Get().CreateObject(name, gameObject());
  object->AddComponent<platform::AudioSource>();
  return object->AddComponent<GameAudioSource>();
}

template <class Fn>
void SoundManager::ForEachChannel(Fn fn) {
  // Children without a GameAudioSource are skipped.
  for (auto& child : gameObject()->children())
    if (auto* channel = child->GetComponent<GameAudioSource>()) fn(*channel);
}

void SoundManager::PSetVolume(float value) {
  ForEachChannel([value](GameAudioSource& channel) { channel.SetVolume(value); });
}

void SoundManager::SetMute(bool value) {
  ForEachChannel([value](GameAudioSource& channel) { channel.SetIsMute(value); });
}

}  // namespace services
