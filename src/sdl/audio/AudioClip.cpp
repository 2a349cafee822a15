#include "sdl/audio/AudioClip.h"

#include "sdl/audio/OggHeader.h"
#include "sdl/audio/WavHeader.h"

namespace platform {

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::vector<std::uint8_t> wav, std::string* error) {
  // The length comes from the header; the samples are decoded only when the clip is played.
  std::string why;
  const auto header = ReadWavHeader(wav, &why);
  if (!header) {
    if (error) *error = "clip " + name + " is not a readable WAV file: " + why;
    return nullptr;
  }
  CapWavDataSize(wav, *header);
  const float length = header->Seconds();
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(wav), length));
}

std::shared_ptr<AudioClip> AudioClip::FromOggVorbis(std::string name, std::vector<std::uint8_t> ogg,
                                                    std::string* error) {
  std::string why;
  const auto info = ReadOggVorbisInfo(ogg, &why);
  if (!info) {
    if (error) *error = "clip " + name + " is not a readable Ogg Vorbis file: " + why;
    return nullptr;
  }
  const float length = float(info->Seconds());
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(ogg), length, true));
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float lengthSeconds) {
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), {}, lengthSeconds));
}

}  // namespace platform
