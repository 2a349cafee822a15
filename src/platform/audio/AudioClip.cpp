/*
 * Wraps WAV bytes as a clip, using SDL to check that they load and to work out the duration.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

namespace platform {

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::vector<std::uint8_t> wav, std::string* error) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 byteCount = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &format, &samples, &byteCount)) {
    if (error) *error = "clip " + name + " is not a readable WAV file: " + SDL_GetError();
    return nullptr;
  }
  // The samples served only to measure byteCount; the clip keeps the original WAV bytes.
  SDL_FreeWAV(samples);
  // 16-bit stereo has 4 bytes a frame, so 176400 bytes at 44100 Hz last 1 second.
  const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  const float length = frameBytes > 0 && format.freq > 0 ? float(byteCount) / float(frameBytes) / float(format.freq) : 0.0f;
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(wav), length));
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float lengthSeconds) {
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), {}, lengthSeconds));
}

}  // namespace platform
