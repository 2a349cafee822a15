#include "sdl/audio/AudioClip.h"

#include "sdl/audio/OggHeader.h"
#include "sdl/audio/WavHeader.h"

namespace platform {
namespace {
// What the mixer is given to convert: rates a sound device plays, a speaker layout it knows.
constexpr std::uint32_t kMinRate = 8000, kMaxRate = 96000;
constexpr int kMaxChannels = 8;
// The memory a decoded clip may take once converted for the device, reckoned at the most a
// device asks for (48,000 frames a second, two channels of 32-bit samples): about three minutes,
// far above the game's sound effects (the music is streamed).
constexpr std::uint64_t kDeviceRate = 48000, kDeviceFrameBytes = 2 * 4;
constexpr std::uint64_t kMaxDecodedBytes = 64ull * 1024 * 1024;

// Why the mixer must not be given a clip of this format; "" when it may.
std::string FormatProblem(std::uint32_t rate, int channels) {
  if (rate < kMinRate || rate > kMaxRate)
    return "its sample rate " + std::to_string(rate) + " Hz is outside " + std::to_string(kMinRate) + "-" +
           std::to_string(kMaxRate) + " Hz";
  if (channels < 1 || channels > kMaxChannels)
    return "it has " + std::to_string(channels) + " channels (1 to " + std::to_string(kMaxChannels) + " play)";
  return "";
}

std::uint64_t DecodedBytes(const WavHeader& header) {
  const std::uint64_t frameBytes = std::uint64_t(header.channels) * std::uint64_t(header.bitsPerSample / 8);
  if (!frameBytes || !header.rate) return 0;
  const std::uint64_t frames = header.dataBytes / frameBytes;
  return (frames * kDeviceRate + std::uint64_t(header.rate) - 1) / std::uint64_t(header.rate) * kDeviceFrameBytes;
}

std::shared_ptr<AudioClip> Refused(const std::string& name, const std::string& why, std::string* error) {
  if (error) *error = "clip " + name + " is refused: " + why;
  return nullptr;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::vector<std::uint8_t> wav, std::string* error) {
  // The length comes from the header; the samples are decoded only when the clip is played.
  std::string why;
  const auto header = ReadWavHeader(wav, &why);
  if (!header) {
    if (error) *error = "clip " + name + " is not a readable WAV file: " + why;
    return nullptr;
  }
  if (std::string problem = FormatProblem(std::uint32_t(header->rate), header->channels); !problem.empty())
    return Refused(name, problem, error);
  if (const std::uint64_t decoded = DecodedBytes(*header); decoded > kMaxDecodedBytes)
    return Refused(name,
                   "decoded it would take " + std::to_string(decoded / (1024 * 1024)) + " MiB, more than the " +
                       std::to_string(kMaxDecodedBytes / (1024 * 1024)) + " MiB a clip may",
                   error);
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
  if (std::string problem = FormatProblem(info->rate, info->channels); !problem.empty())
    return Refused(name, problem, error);
  const float length = float(info->Seconds());
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(ogg), length, true));
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float lengthSeconds) {
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), {}, lengthSeconds));
}

}  // namespace platform
