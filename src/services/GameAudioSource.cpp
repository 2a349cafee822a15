/*
 * Forwards mute, volume and play requests to the audio source found on the component's own object,
 * looking it up again at each call. With no object or no source, the mute flag reads false and the
 * other requests do nothing. Playing a new one-shot clip also schedules Finish, which destroys the
 * whole object.
 */
#include "services/GameAudioSource.h"

#include "platform/core/World.h"
#include "sdl/audio/AudioSource.h"

namespace services {
namespace {
platform::AudioSource* SourceOf(const GameAudioSource& channel) {
  auto* object = channel.gameObject();
  return object ? object->GetComponent<platform::AudioSource>() : nullptr;
}
}  // namespace

bool GameAudioSource::IsMute() const {
  auto* source = SourceOf(*this);
  return source && source->mute();
}

void GameAudioSource::SetIsMute(bool mute) {
  if (auto* source = SourceOf(*this)) source->SetMute(mute);
}

void GameAudioSource::SetVolume(float volume) {
  if (auto* source = SourceOf(*this)) source->SetVolume(volume);
}

void GameAudioSource::Play(std::shared_ptr<platform::AudioClip> audioClip, bool isLoop) {
  auto* source = SourceOf(*this);
  if (!source) return;
  // Clips are compared by pointer. For the clip already held, `isLoop` is ignored and a pending
  // Finish keeps its time.
  if (audioClip != mAudioClip) {
    mAudioClip = audioClip;
    mIsLoop = isLoop;
    source->clip = audioClip;
    source->loop = isLoop;
    // A clip that replaced a one-shot clip must not end with the old one.
    platform::World::Get().scheduler().CancelInvokes(this);
    if (!isLoop && audioClip)
      platform::World::Get().scheduler().Invoke(this, audioClip->length(), [this] { Finish(); });
    source->Play();
  } else if (!source->isPlaying()) {
    source->Play();
  }
}

void GameAudioSource::Finish() {
  if (gameObject()) platform::World::Get().Destroy(gameObject());
}

}  // namespace services
