#pragma once
// One audio source of the game scene as the sound manager sees it: a volume and a start.
// The scene gives the sound manager one channel per source; a run without an audio device
// uses SilentChannel, which keeps the volume and counts the starts so the driver can report them.
#include <functional>
#include <memory>
#include <string>

namespace services {

class SoundChannel {
 public:
  virtual ~SoundChannel() = default;
  virtual void SetVolume(float volume) = 0;
  virtual float volume() const = 0;
  // Starts the clip from its beginning.
  virtual void Play() = 0;
};

class SilentChannel : public SoundChannel {
 public:
  void SetVolume(float volume) override { volume_ = volume; }
  float volume() const override { return volume_; }
  void Play() override { ++plays_; }
  int plays() const { return plays_; }

 private:
  float volume_ = 1.0f;
  int plays_ = 0;
};

// Makes the channel of a clip of the "sound" archive ("bgm", "click", "cmp"). The audio layer
// installs its factory when a device is open; without one every channel is silent.
using ChannelFactory = std::function<std::shared_ptr<SoundChannel>(const std::string& clip, bool loop)>;
void SetChannelFactory(ChannelFactory factory);
std::shared_ptr<SoundChannel> MakeChannel(const std::string& clip, bool loop);

}  // namespace services
