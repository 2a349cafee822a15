#include "sdl/audio/OggHeader.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {
constexpr std::size_t kPageHeader = 27;  // up to and with the segment count
constexpr std::size_t kMaxPage = kPageHeader + 255 + 255 * 255;

template <class T>
T LittleEndian(const std::uint8_t* p) {
  T v = 0;
  for (std::size_t i = sizeof(T); i-- > 0;) v = T(v << 8) | p[i];
  return v;
}

bool PageAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return at + kPageHeader <= bytes.size() && std::memcmp(bytes.data() + at, "OggS", 4) == 0 && bytes[at + 4] == 0;
}
}  // namespace

bool LooksLikeOgg(const std::vector<std::uint8_t>& bytes) { return PageAt(bytes, 0); }

std::optional<OggVorbisInfo> ReadOggVorbisInfo(const std::vector<std::uint8_t>& bytes, std::string* why) {
  if (!PageAt(bytes, 0)) {
    *why = "no Ogg page at the start";
    return std::nullopt;
  }
  // The first page holds the identification header alone: type 1, "vorbis", version 0,
  // channels, sample rate.
  const std::size_t packet = kPageHeader + bytes[26];
  if (packet + 16 > bytes.size() || bytes[packet] != 1 || std::memcmp(bytes.data() + packet + 1, "vorbis", 6) != 0 ||
      LittleEndian<std::uint32_t>(bytes.data() + packet + 7) != 0) {
    *why = "the first Ogg page is not a Vorbis identification header";
    return std::nullopt;
  }
  OggVorbisInfo info{bytes[packet + 11], LittleEndian<std::uint32_t>(bytes.data() + packet + 12), 0};
  if (info.channels == 0 || info.rate == 0) {
    *why = "the Vorbis header gives no channels or no sample rate";
    return std::nullopt;
  }
  // The last page starts within the last page's greatest size from the end.
  const std::size_t floor = bytes.size() > kMaxPage ? bytes.size() - kMaxPage : 0;
  for (std::size_t at = bytes.size() - kPageHeader + 1; at-- > floor;) {
    if (!PageAt(bytes, at)) continue;
    const auto granule = LittleEndian<std::int64_t>(bytes.data() + at + 6);
    if (granule < 0) continue;  // a page on which no packet ends
    info.samples = std::uint64_t(granule);
    return info;
  }
  *why = "no last Ogg page with a sample count";
  return std::nullopt;
}

}  // namespace platform
