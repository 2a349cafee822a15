/*
 * Gives a scene object its own voice on the current audio backend, opened by the first Play() and
 * replaced when the backend generation changes. The other calls compare generations first, so a
 * voice number from an earlier backend never reaches the current one. Volume and mute are kept
 * here, and the backend gets one effective level.
 */
#include "sdl/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "sdl/audio/Audio.h"

namespace platform {

void AudioSource::onCreate() {
  // A copy of a template source gets a voice of its own when it first plays.
  voice_ = -1;
  generation_ = -1;
}

int AudioSource::Voice() {
  // A failed open is remembered as well: voice_ stays -1 and is not asked for again within this
  // generation.
  if (generation_ != Audio::BackendGeneration()) {
    voice_ = Audio::Backend().OpenVoice();
    generation_ = Audio::BackendGeneration();
  }
  return voice_;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (generation_ == Audio::BackendGeneration()) Audio::Backend().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (generation_ == Audio::BackendGeneration()) Audio::Backend().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::Play() {
  if (!clip) return;
  const int voice = Voice();
  if (voice < 0) return;
  Audio::Backend().Play(voice, clip, EffectiveVolume(), loop);
  Audio::Record(
      {clip->name(), gameObject() ? gameObject()->Path() : std::string(), EffectiveVolume(), loop, Time::time()});
}

void AudioSource::Stop() {
  if (generation_ == Audio::BackendGeneration()) Audio::Backend().Stop(voice_);
}

bool AudioSource::isPlaying() const {
  return generation_ == Audio::BackendGeneration() && Audio::Backend().IsPlaying(voice_);
}

void AudioSource::onPause(bool paused) {
  if (generation_ == Audio::BackendGeneration()) Audio::Backend().SetPaused(voice_, paused);
}

void AudioSource::onDestroy() {
  // After a backend change this number could be another source's voice, so it is only forgotten.
  if (generation_ == Audio::BackendGeneration() && voice_ >= 0) Audio::Backend().CloseVoice(voice_);
  generation_ = -1;
  voice_ = -1;
}

}  // namespace platform
