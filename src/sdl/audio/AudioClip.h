#pragma once
// A sound clip as it came from an archive: WAV or Ogg Vorbis bytes, its name and its length. The
// mixer decodes a WAV clip when it is first played on a real device, and streams an Ogg Vorbis
// clip (the music) while it plays.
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
  // The same for an Ogg Vorbis file, its length from its first and last pages.
  static std::shared_ptr<AudioClip> FromOggVorbis(std::string name, std::vector<std::uint8_t> ogg, std::string* error);
  // A clip that only has a length (tests of the silent backend).
  static std::shared_ptr<AudioClip> Silent(std::string name, float lengthSeconds);

  const std::string& name() const { return name_; }
  float length() const { return length_; }  // seconds
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  bool streamed() const { return streamed_; }  // Ogg Vorbis: decoded while it plays

 private:
  AudioClip(std::string name, std::vector<std::uint8_t> bytes, float length, bool streamed = false)
      : name_(std::move(name)), bytes_(std::move(bytes)), length_(length), streamed_(streamed) {}
  std::string name_;
  std::vector<std::uint8_t> bytes_;
  float length_;
  bool streamed_;
};

}  // namespace platform
