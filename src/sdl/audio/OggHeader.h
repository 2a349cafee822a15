#pragma once
// The length of an Ogg Vorbis file from its pages, without decoding any audio: the sample rate
// of the identification header on the first page, the sample count (granule position) of the
// last page.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct OggVorbisInfo {
  int channels;
  std::uint32_t rate;
  std::uint64_t samples;
  double Seconds() const { return double(samples) / double(rate); }
};

// Whether the bytes begin like an Ogg file (its capture pattern).
bool LooksLikeOgg(const std::vector<std::uint8_t>& bytes);
// None, with the reason in `why`, when the bytes are not an Ogg Vorbis stream.
std::optional<OggVorbisInfo> ReadOggVorbisInfo(const std::vector<std::uint8_t>& bytes, std::string* why);

}  // namespace platform
