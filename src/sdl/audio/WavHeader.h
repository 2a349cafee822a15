#pragma once
// What a WAV file's header says about its samples, read without decoding them: a clip's length
// comes from here, so a header claiming gigabytes costs nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct WavHeader {
  int channels = 0;
  int rate = 0;  // frames per second
  int bitsPerSample = 0;
  std::size_t dataOffset = 0;   // where the samples start
  std::uint32_t dataBytes = 0;  // what the data chunk declares, at most what the file holds
  float Seconds() const;
};

// The header of a PCM or float WAV file; none with the reason in `error` when it is not one.
std::optional<WavHeader> ReadWavHeader(const std::vector<std::uint8_t>& wav, std::string* error);

// Sets the data chunk's declared size to `header.dataBytes` in place, so whatever decodes the
// bytes later never trusts a size larger than the file.
void CapWavDataSize(std::vector<std::uint8_t>& wav, const WavHeader& header);

}  // namespace platform
