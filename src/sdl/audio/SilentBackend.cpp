/*
 * Keeps the state of voices without making sound, so that a clip still starts, runs for its length
 * in game time and ends. Voice numbers are indexes into voices_: closing a voice empties its slot
 * for reuse, as erasing it would renumber the voices after it.
 */
#include <vector>

#include "platform/core/Time.h"
#include "sdl/audio/AudioBackend.h"

namespace platform {
namespace {

class SilentBackend final : public AudioBackend {
 public:
  const char* name() const override { return "silent"; }
  int OpenVoice() override {
    for (size_t i = 0; i < voices_.size(); ++i)
      if (!voices_[i].open) return voices_[i] = OpenedVoice(), static_cast<int>(i);
    voices_.push_back(OpenedVoice());
    return static_cast<int>(voices_.size() - 1);
  }
  void CloseVoice(int voice) override {
    if (Voice* v = At(voice)) *v = Voice{};
  }
  void Play(int voice, const std::shared_ptr<AudioClip>& clip, float, bool loop) override {
    if (Voice* v = At(voice)) v->clip = clip, v->loop = loop, v->startedAt = Time::timeAsDouble();
  }
  void Stop(int voice) override {
    if (Voice* v = At(voice)) v->clip.reset();
  }
  void SetVolume(int, float) override {}
  bool IsPlaying(int voice) const override {
    const Voice* v = const_cast<SilentBackend*>(this)->At(voice);
    if (!v || !v->clip) return false;
    // A 2-second clip started at 10 plays up to, but not at, 12. Its slot holds the clip until the
    // next Play(), Stop() or CloseVoice().
    return v->loop || Time::timeAsDouble() - v->startedAt < v->clip->length();
  }
  // Game time stands still while paused, so a paused voice keeps its place by itself.
  void SetPaused(int, bool) override {}

 private:
  struct Voice {
    bool open = false;
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    double startedAt = 0;
  };
  static Voice OpenedVoice() {
    Voice v;
    v.open = true;
    return v;
  }
  // Null for -1, a number out of range or a closed slot, which callers treat as nothing to do. The
  // pointer lasts only until OpenVoice() grows the vector.
  Voice* At(int voice) {
    return voice >= 0 && voice < static_cast<int>(voices_.size()) && voices_[voice].open ? &voices_[voice] : nullptr;
  }
  std::vector<Voice> voices_;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSilentBackend() { return std::make_unique<SilentBackend>(); }

}  // namespace platform
