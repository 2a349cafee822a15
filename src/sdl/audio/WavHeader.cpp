/*
 * Walks the chunks of a WAV file up to its samples and takes their format and size, checking every
 * read against the bytes present. The format chunk must come before the data chunk, since the walk
 * ends there. CapWavDataSize() then writes the size found back into the same bytes.
 */
#include "sdl/audio/WavHeader.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {
// Each byte is widened before its shift: as a plain int, a top byte of 128 or more would overflow
// at << 24.
std::uint32_t Le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t Le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
constexpr int kMaxRate = 384000;
}  // namespace

float WavHeader::Seconds() const {
  const std::uint32_t frameBytes = std::uint32_t(channels) * std::uint32_t(bitsPerSample / 8);
  // Whole frames only: 44100 bytes of 16-bit mono are 22050 frames, 1 second at 22050 Hz. A header
  // not filled in gives 0 instead of dividing by zero.
  return frameBytes && rate ? float(dataBytes / frameBytes) / float(rate) : 0.0f;
}

std::optional<WavHeader> ReadWavHeader(const std::vector<std::uint8_t>& wav, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<WavHeader> {
    if (error) *error = why;
    return std::nullopt;
  };
  const std::uint8_t* bytes = wav.data();
  if (wav.size() < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
    return fail("no RIFF WAVE header");
  WavHeader header;
  bool haveFormat = false;
  // The condition keeps the 8-byte chunk header inside the file, so `available` below cannot wrap
  // around.
  for (std::size_t at = 12; at + 8 <= wav.size();) {
    const std::uint8_t* chunk = bytes + at;
    const std::uint32_t length = Le32(chunk + 4);
    const std::size_t body = at + 8;
    const std::size_t available = wav.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (length < 16 || available < 16) return fail("the format chunk is too short");
      const std::uint16_t tag = Le16(bytes + body);
      header.channels = Le16(bytes + body + 2);
      // The cap makes the value fit an int, and a rate above the limit becomes 384001, which the
      // range check still refuses.
      header.rate = static_cast<int>(std::min<std::uint32_t>(Le32(bytes + body + 4), kMaxRate + 1));
      header.bitsPerSample = Le16(bytes + body + 14);
      if (tag != kPcm && tag != kFloat && tag != kExtensible) return fail("the samples are not PCM or float");
      if (header.channels < 1 || header.channels > kMaxChannels) return fail("the channel count is out of range");
      if (header.rate < 1 || header.rate > kMaxRate) return fail("the sample rate is out of range");
      if (header.bitsPerSample != 8 && header.bitsPerSample != 16 && header.bitsPerSample != 24 &&
          header.bitsPerSample != 32)
        return fail("the sample size is not 8, 16, 24 or 32 bits");
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return fail("the samples come before their format");
      header.dataOffset = body;
      // A chunk that declares 1000 bytes where 600 remain counts as 600, so a file cut short is
      // still accepted.
      header.dataBytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(length, available));
      return header;
    }
    if (length > available) break;
    at = body + length + (length & 1);  // chunks are padded to an even size
  }
  return fail(haveFormat ? "there is no data chunk" : "there is no format chunk");
}

// `header` must come from ReadWavHeader() on these same bytes: the size field is found as the four
// bytes just before dataOffset.
void CapWavDataSize(std::vector<std::uint8_t>& wav, const WavHeader& header) {
  std::uint8_t* size = wav.data() + header.dataOffset - 4;
  if (Le32(size) == header.dataBytes) return;
  for (int i = 0; i < 4; ++i) size[i] = static_cast<std::uint8_t>(header.dataBytes >> (8 * i));
}

}  // namespace platform
