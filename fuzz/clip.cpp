// A sound clip: its header read for the length, then its samples decoded as the mixer would
// decode them from the bytes the clip keeps.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Quiet.h"
#include "sdl/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QuietLog quiet;
  std::string error;
  auto clip = platform::AudioClip::FromWav("fuzz", std::vector<uint8_t>(data, data + size), &error);
  if (!clip) return 0;
  if (!(clip->length() >= 0)) __builtin_trap();
  const auto& bytes = clip->bytes();
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &format, &samples, &length))
    SDL_FreeWAV(samples);
  return 0;
}
