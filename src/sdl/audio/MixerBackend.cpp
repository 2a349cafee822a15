#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <vector>

#include "platform/Log.h"
#include "sdl/audio/AudioBackend.h"

namespace platform {
namespace {

class MixerBackend final : public AudioBackend {
 public:
  ~MixerBackend() override {
    Mix_HaltChannel(-1);
    StopStream();
    for (auto& entry : chunks_) Mix_FreeChunk(entry.second.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  const char* name() const override { return "mixer"; }

  int OpenVoice() override {
    if (!freeVoices_.empty()) {
      const int voice = freeVoices_.back();
      freeVoices_.pop_back();
      return voice;
    }
    const int voice = channelCount_;
    if (Mix_AllocateChannels(channelCount_ + 1) != channelCount_ + 1) {
      Log::Error(std::string("audio: no mixer channel for another source: ") + Mix_GetError());
      return -1;
    }
    ++channelCount_;
    return voice;
  }
  void CloseVoice(int voice) override {
    if (voice < 0) return;
    Stop(voice);
    freeVoices_.push_back(voice);
  }
  void Play(int voice, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override {
    if (voice < 0 || !clip) return;
    Stop(voice);
    // A streamed clip plays on the mixer's one music stream; a second one at the same time
    // takes the stream over, as a new song would.
    if (clip->streamed()) return PlayStream(voice, clip, volume, loop);
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    SetVolume(voice, volume);
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0)
      Log::Error("audio: clip " + clip->name() + " does not play: " + Mix_GetError());
  }
  void Stop(int voice) override {
    if (voice < 0) return;
    if (voice == streamVoice_) StopStream();
    Mix_HaltChannel(voice);
  }
  void SetVolume(int voice, float volume) override {
    if (voice < 0) return;
    const int level = static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
    voice == streamVoice_ ? Mix_VolumeMusic(level) : Mix_Volume(voice, level);
  }
  bool IsPlaying(int voice) const override {
    if (voice < 0) return false;
    return voice == streamVoice_ ? Mix_PlayingMusic() != 0 : Mix_Playing(voice) != 0;
  }
  void SetPaused(int voice, bool paused) override {
    if (voice < 0) return;
    if (voice == streamVoice_)
      paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    else
      paused ? Mix_Pause(voice) : Mix_Resume(voice);
  }

 private:
  struct Decoded {
    std::weak_ptr<AudioClip> clip;
    Mix_Chunk* chunk;
  };
  // Decodes a clip once per device; chunks of clips that are gone are freed on the way.
  Mix_Chunk* ChunkOf(const std::shared_ptr<AudioClip>& clip) {
    for (auto it = chunks_.begin(); it != chunks_.end();)
      if (it->second.clip.expired()) {
        Mix_FreeChunk(it->second.chunk);
        it = chunks_.erase(it);
      } else {
        ++it;
      }
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
    const auto& bytes = clip->bytes();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
      Log::Error("audio: clip " + clip->name() + " cannot be decoded: " + Mix_GetError());
      return nullptr;
    }
    chunks_[clip.get()] = Decoded{clip, chunk};
    return chunk;
  }
  // Decoded a little at a time while it plays: no samples of the whole clip in memory and no
  // wait when it starts.
  void PlayStream(int voice, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    StopStream();
    const auto& bytes = clip->bytes();
    stream_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!stream_) {
      Log::Error("audio: clip " + clip->name() + " cannot be decoded: " + Mix_GetError());
      return;
    }
    streamClip_ = clip;  // the stream reads its bytes
    streamVoice_ = voice;
    SetVolume(voice, volume);
    if (Mix_PlayMusic(stream_, loop ? -1 : 1) < 0) {
      Log::Error("audio: clip " + clip->name() + " does not play: " + Mix_GetError());
      StopStream();
    }
  }
  void StopStream() {
    if (!stream_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(stream_);
    stream_ = nullptr;
    streamClip_.reset();
    streamVoice_ = -1;
  }
  int channelCount_ = 0;
  std::vector<int> freeVoices_;
  std::map<const AudioClip*, Decoded> chunks_;
  Mix_Music* stream_ = nullptr;
  std::shared_ptr<AudioClip> streamClip_;
  int streamVoice_ = -1;
};

// Every clip of the game is recorded at this rate.
constexpr int kClipRate = 22050;

}  // namespace

std::unique_ptr<AudioBackend> MakeMixerBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error(std::string("audio: no sound device, playing silently: ") + SDL_GetError());
    return nullptr;
  }
  // A driver that lists its outputs and finds none has nothing to open; asking anyway makes ALSA
  // print lines of its own before ours. -1 means the driver cannot list them: try it.
  if (SDL_GetNumAudioDevices(0) == 0) {
    Log::Error(std::string("audio: no sound device, playing silently: ") + SDL_GetCurrentAudioDriver() +
               " lists no output");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Every clip of the game is 22050 Hz (the asset tests hold them to it): a device at that rate
  // plays them without resampling, and its 1024-sample buffer (46 ms) wakes the sound thread
  // 21 times a second, which on a still screen is most of what the game costs. A device that
  // cannot run at that rate opens at its own, and the mixer converts.
  if (Mix_OpenAudio(kClipRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Error(std::string("audio: no sound device, playing silently: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(0);  // every source asks for a channel of its own
  return std::make_unique<MixerBackend>();
}

}  // namespace platform
