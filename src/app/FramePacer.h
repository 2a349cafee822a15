#pragma once
// Frame pacing of a window that does not trust the vsync flag alone: a renderer may promise
// vsync and still return from every present at once (virtual displays, some drivers), which
// turns the loop into a busy one. The pacer watches the interval between presents; once
// presents keep coming back early, or keep pace with a display faster than 60 Hz (a moving
// picture has no use for more, and each frame costs battery), it falls back to its own limiter
// at 60 frames a second. The
// limiter's frames start on a fixed grid of 1/60 s, so a wait that ends a little early or late
// does not shift the next one: a moving picture presents 60.0 times a second.
namespace app {

class FramePacer {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  explicit FramePacer(bool vsyncPromised) : limiting_(!vsyncPromised) {}

  // A frame was presented at `now` (seconds of a monotonic clock).
  void Presented(double now);
  // Seconds to wait at `now` before the next frame may start: 0 while vsync paces the loop.
  double WaitBeforeNextFrame(double now) const;
  // For a loop that cannot wait but is called once a display refresh (the browser's animation
  // frames): whether the refresh at `now` is better left out. One that comes within half a
  // frame of the next slot runs, so a 120 Hz display draws every other refresh, not every third.
  bool SkipsDisplayFrame(double now) const { return WaitBeforeNextFrame(now) > kFrameSeconds / 2; }
  bool limiting() const { return limiting_; }

 private:
  // A present this much shorter than a 60 Hz frame did not wait for a display refresh (even
  // a 240 Hz display waits longer).
  static constexpr double kEarlyPresent = kFrameSeconds / 4;
  // Early presents in a row before the limiter takes over: a swap chain may accept its first
  // few frames without waiting.
  static constexpr int kEarlyPresentsToLimit = 8;
  // A display refreshing faster than 60 Hz (a 62.5 Hz virtual display, a 144 Hz one) is capped
  // too: when most presents of a run of them came this much sooner than a 60 Hz frame. A slow
  // frame among them (a texture upload) does not hide the display's pace.
  static constexpr double kFastPresent = kFrameSeconds - 0.0004;
  static constexpr int kPresentsJudged = 60;
  static constexpr int kFastPresentsToLimit = 40;

  bool limiting_;
  double lastPresent_ = -1;
  double nextStart_ = -1;  // when the next frame may start
  int earlyInARow_ = 0;
  int judged_ = 0, fast_ = 0;  // presents of the current run, and how many were fast
};

}  // namespace app
