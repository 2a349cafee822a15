#pragma once
// A sound clip as it came from an archive: WAV bytes, its name and its length. The mixer decodes
// the bytes when the clip is first played on a real device.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  // Null with a message in `error` when the bytes are not a PCM or float WAV file. The length is
  // read from the header, never by decoding the samples.
  static std::shared_ptr<AudioClip> FromWav(std::string name, std::vector<std::uint8_t> wav, std::string* error);
  // A clip that only has a length (tests of the silent backend).
  static std::shared_ptr<AudioClip> Silent(std::string name, float lengthSeconds);

  const std::string& name() const { return name_; }
  float length() const { return length_; }  // seconds
  const std::vector<std::uint8_t>& bytes() const { return wav_; }

 private:
  AudioClip(std::string name, std::vector<std::uint8_t> wav, float length)
      : name_(std::move(name)), wav_(std::move(wav)), length_(length) {}
  std::string name_;
  std::vector<std::uint8_t> wav_;
  float length_;
};

}  // namespace platform
