#pragma once
// The game's window and the one step of its frame loop, shared by the desktop loop (which
// sleeps between steps) and the browser's animation-frame loop (which must never block).
//
// A step: the window's events (mouse and touch become pointer presses in canvas space, keys go
// to the event system's bindings, leaving the foreground pauses the world), the world's frame
// in the design's frame order with the real time since the last one, then drawing and
// presenting only when the frame's draw list differs from the one on screen (or the window
// was resized or exposed). A still screen is neither drawn nor presented.
#include <SDL.h>

#include <memory>
#include <string>

#include "app/FramePacer.h"
#include "app/Options.h"
#include "platform/driver/Driver.h"
#include "platform/ui/VisibleFrame.h"

namespace platform {
class FramePainter;
class UiRenderer;
}  // namespace platform

namespace app {

class GameWindow {
 public:
  GameWindow();
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Opens the window "Skewers" with its renderer; false (with a line on standard error) when
  // there is no video, window or renderer.
  bool Open(const Options& options);

  struct Outcome {
    bool ran = false;   // the world ran a frame (not while paused or after the window closed)
    bool drew = false;  // and it was drawn and presented
  };
  // `fixedDelta` replaces the real time since the last frame (a driver's frames in a web page).
  Outcome Step(double fixedDelta = 0);

  // Seconds from now until the next step is worth running: the present interval while the
  // picture moves, else until the next delayed call, routine, tween or frame a component asked
  // for falls due (infinity when nothing is due: only an event wakes the window), never faster
  // than 60 steps a second. Events end the wait early. The step after a long wait runs the game
  // time that passed, so game time keeps pace with real time.
  double SecondsUntilNextStep() const;
  // Seconds from now until a step may run at the pace of a moving picture (a driver's frames).
  double SecondsUntilNextFrame() const;
  // After a drawn frame, on a loop called once a display refresh: this refresh is left out to
  // keep a moving picture at 60 frames a second (FramePacer::SkipsDisplayFrame).
  bool SkipsDisplayFrame() const;
  // Whether the next step should run because of waiting events.
  static bool EventsWaiting();

  // The application left the foreground (true) or came back: the world pauses (its sounds with
  // it) and the preferences reach their file; the time away is no game time.
  void SetInBackground(bool background);

  bool Screenshot(const std::string& file, std::string* error);
  bool closed() const { return closed_; }
  SDL_Window* sdl() const { return window_; }
  // Figures for the benchmarks and tests: frames drawn, whether the pacer limits, and the
  // time the last drawn steps took (events, the world's frame, drawing and presenting).
  long drawnFrames() const { return drawnFrames_; }
  bool limitingFrames() const { return pacer_ && pacer_->limiting(); }
  struct StepTimes {
    double meanMs = 0, maxMs = 0;
    int count = 0;
  };
  StepTimes RecentDrawnStepTimes() const;
  // Adds these figures to the driver's `state` as "window" (window runs only: a headless run's
  // state stays as it is). The window must outlive the field (removed by StopReporting).
  void ReportInState();
  static void StopReporting() { platform::Driver::RemoveStateField("window"); }

 private:
  void SetWindowIcon();
  bool Fail(const char* what);
  void UpdateScreenSize();
  void PumpEvents();
  void Draw();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<platform::UiRenderer> ui_;
  std::unique_ptr<FramePacer> pacer_;
  std::unique_ptr<platform::FramePainter> painter_;
  platform::VisibleFrame frame_;  // kept from frame to frame: a frame at rest allocates nothing
  bool closed_ = false;
  Outcome last_;
  double lastFrameAt_ = -1;  // clock seconds of the last world frame
  double lastStepAt_ = -1;
  long drawnFrames_ = 0;
  static constexpr int kTimedSteps = 120;
  // Beyond this many longest frames (a minute) of catching up, the time away is no game time.
  static constexpr int kMostCatchUpFrames = 600;
  double stepSeconds_[kTimedSteps] = {};
  int timedSteps_ = 0;
};

// Seconds of the performance counter.
double ClockSeconds();

}  // namespace app
