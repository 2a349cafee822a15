#include "app/GameWindow.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

#include "platform/Log.h"
#include "platform/System.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/driver/Driver.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/VisibleFrame.h"
#include "sdl/render/FramePainter.h"
#include "sdl/render/Screenshot.h"
#include "sdl/render/UiRenderer.h"
#include "sdl/window/SdlKey.h"

namespace app {

double ClockSeconds() {
  static const double frequency = double(SDL_GetPerformanceFrequency());
  return double(SDL_GetPerformanceCounter()) / frequency;
}

GameWindow::GameWindow() = default;

GameWindow::~GameWindow() {
  painter_.reset();
  ui_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (!SDL_WasInit(SDL_INIT_EVERYTHING)) SDL_Quit();  // also closes SDL's desktop-bus link
}

bool GameWindow::Open(const Options& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail("no video");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  int width = options.windowW, height = options.windowH;
  if (options.fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Made at the screen's size: where nothing honours the full-screen request (no window
    // manager), the window still is the size SDL reports and the game lays out for.
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) width = desktop.w, height = desktop.h;
  }
  window_ = SDL_CreateWindow("Skewers", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) return Fail("no window");
  SetWindowIcon();
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) {
    platform::Log::Error(std::string("window: no accelerated renderer, drawing in software: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) return Fail("no renderer");
  SDL_RendererInfo info;
  pacer_ = std::make_unique<FramePacer>(SDL_GetRendererInfo(renderer_, &info) == 0 &&
                                        (info.flags & SDL_RENDERER_PRESENTVSYNC));
  ui_ = std::make_unique<platform::UiRenderer>(renderer_);
  ui_->background = platform::Color::Hex(0x2b1a10);
  ui_->SetDrawPagesWhenReady(true);
  painter_ = std::make_unique<platform::FramePainter>(*ui_);
  // Showing a new window reports hide/show steps; the game starts in the foreground anyway.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
  UpdateScreenSize();
  return true;
}

GameWindow::Outcome GameWindow::Step(double fixedDelta) {
  last_ = {};
  if (closed_) return last_;
  const double started = ClockSeconds();
  lastStepAt_ = started;
  PumpEvents();
  auto& world = platform::World::Get();
  if (closed_ || world.paused()) return last_;
  double dt = fixedDelta > 0      ? fixedDelta
              : lastFrameAt_ >= 0 ? started - lastFrameAt_
                                  : platform::Time::kHeadlessDeltaTime;
  lastFrameAt_ = started;
  // After a still spell longer than the longest frame, game time catches up with real time in
  // frames of that length (nothing is drawn between them), so a timer falls due when it should.
  for (int n = 0; dt > platform::Time::kMaxDeltaTime && n < kMostCatchUpFrames; ++n) {
    world.Frame(platform::Time::kMaxDeltaTime);
    dt -= platform::Time::kMaxDeltaTime;
    if (world.paused() || closed_) return last_;
  }
  world.Frame(dt);
  last_.ran = true;
  Draw();
  if (last_.drew) stepSeconds_[timedSteps_++ % kTimedSteps] = ClockSeconds() - started;
  return last_;
}

GameWindow::StepTimes GameWindow::RecentDrawnStepTimes() const {
  StepTimes times;
  // Until the ring is full only its first slots hold figures. With no drawn step the loop does not
  // run, so nothing is divided by zero and the times stay 0.
  times.count = std::min(timedSteps_, kTimedSteps);
  for (int i = 0; i < times.count; ++i) {
    times.meanMs += stepSeconds_[i] * 1000 / times.count;
    times.maxMs = std::max(times.maxMs, stepSeconds_[i] * 1000);
  }
  return times;
}

void GameWindow::Draw() {
  platform::BuildVisibleFrame(frame_);
  // A page being decoded shows when ready.
  if (!painter_->Paint(frame_, ui_->pagesPending())) return;
  SDL_RenderPresent(renderer_);
  pacer_->Presented(ClockSeconds());
  last_.drew = true;
  ++drawnFrames_;
}

double GameWindow::SecondsUntilNextStep() const {
  if (closed_ || lastStepAt_ < 0) return 0;
  const double now = ClockSeconds();
  if (last_.drew) return pacer_->WaitBeforeNextFrame(now);
  auto& world = platform::World::Get();
  constexpr double kUntilAnEvent = std::numeric_limits<double>::infinity();
  if (world.paused()) return kUntilAnEvent;  // only an event brings the window back
  // Game time runs at the pace of real time: the next change is that far in real time too.
  const double gameNow = platform::Time::timeAsDouble();
  double quiet = std::min({world.tweens().SecondsUntilNextChange(), world.frameRequestedWithin(),
                           world.scheduler().NextDueTime(gameNow) - gameNow});
  if (quiet == kUntilAnEvent) return kUntilAnEvent;
  quiet = std::max(quiet, FramePacer::kFrameSeconds);
  return std::max(0.0, lastStepAt_ + quiet - now);
}

// Unlike SecondsUntilNextStep, this spaces undrawn steps one frame apart too, whatever the
// scheduler, the tweens or a pause would allow.
double GameWindow::SecondsUntilNextFrame() const {
  if (lastStepAt_ < 0) return 0;
  const double now = ClockSeconds();
  if (last_.drew) return pacer_->WaitBeforeNextFrame(now);
  return std::max(0.0, lastStepAt_ + FramePacer::kFrameSeconds - now);
}

bool GameWindow::SkipsDisplayFrame() const { return pacer_->SkipsDisplayFrame(ClockSeconds()); }

bool GameWindow::EventsWaiting() {
  // Pumping moves the system's events into SDL's queue without removing any; PumpEvents takes them
  // out in the next step.
  SDL_PumpEvents();
  return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void GameWindow::SetInBackground(bool background) {
  auto& world = platform::World::Get();
  if (background == world.paused()) return;
  world.SetPaused(background);
  if (background) platform::PlayerPrefs::Save();
  lastFrameAt_ = -1;  // the first frame back is one ordinary frame long
  painter_->ForgetScreen();
}

void GameWindow::ReportInState() {
  platform::Driver::AddStateField("window", [this] {
    const StepTimes t = RecentDrawnStepTimes();
    return nlohmann::json{{"drawnFrames", drawnFrames_},
                          {"limiting", limitingFrames()},
                          {"layersMade", painter_->layersMade()},
                          {"layerInUse", painter_->layerInUse()},
                          {"recentDrawnSteps", {{"count", t.count}, {"meanMs", t.meanMs}, {"maxMs", t.maxMs}}}};
  });
}

bool GameWindow::Screenshot(const std::string& file, std::string* error) {
  // The back buffer holds nothing reliable after a present: the picture is drawn again, as the
  // player sees it, and is not presented.
  platform::BuildVisibleFrame(frame_);
  painter_->ForgetScreen();
  painter_->Paint(frame_);
  painter_->ForgetScreen();
  return platform::WritePng(renderer_, file, error);
}

// The app icon: beside the program in a build tree, in the icon theme's folder of an installed
// game (share/ beside games/ or bin/); without it the window keeps the desktop's default icon.
// A web page shows its own icons instead.
void GameWindow::SetWindowIcon() {
#ifndef __EMSCRIPTEN__
  const std::string dir = platform::System::DataPath();
  const std::string built = dir + "icons/icon-64.png";
  const std::string installed = dir + "../share/icons/hicolor/64x64/apps/skewers.png";
  SDL_Surface* icon = IMG_Load(built.c_str());
  if (!icon) icon = IMG_Load(installed.c_str());
  if (!icon) {
    platform::Log::Error("window: no icon at " + built + " or " + installed + ": " + IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
#endif
}

bool GameWindow::Fail(const char* what) {
  std::cerr << "skewers: " << what << ": " << SDL_GetError() << "\n";
  return false;
}

void GameWindow::UpdateScreenSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // A size of zero is ignored, so the last usable screen size stays and later divisions by it or
  // scalings from it keep working.
  if (w > 0 && h > 0) platform::Screen::Set(w, h);
}

namespace {
// Window pixels (output pixels on high-density displays) to canvas units, origin bottom-left.
platform::Vec2 ToCanvas(float outputX, float outputY) {
  // The layout is brought up to date first so that the scale factor fits the current screen size.
  // Example: on a screen 1920 high with scale 2, the output point (200, 300) becomes (100, (1920 -
  // 300) / 2) = (100, 810).
  platform::LayoutCanvases();
  const auto* canvas = platform::World::Get().FindComponent<platform::Canvas>();
  const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
  return {outputX / scale, (platform::Screen::height() - outputY) / scale};
}

platform::Vec2 MouseToCanvas(SDL_Window* window, int x, int y) {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  // SDL gives the mouse in window units, which are coarser than output pixels on high-density
  // displays: in a window 540 wide with 1080 output pixels, x = 100 becomes 200.
  const float kx = ww > 0 ? float(platform::Screen::width()) / ww : 1.0f;
  const float ky = wh > 0 ? float(platform::Screen::height()) / wh : 1.0f;
  return ToCanvas(x * kx, y * ky);
}
}  // namespace

void GameWindow::PumpEvents() {
  auto& events = platform::EventSystem::Get();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: closed_ = true; break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events too; their mouse copies would press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (e.type == SDL_MOUSEBUTTONDOWN)
          events.QueuePointerDown(MouseToCanvas(window_, e.button.x, e.button.y));
        else
          events.QueuePointerUp(MouseToCanvas(window_, e.button.x, e.button.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP: {
        const platform::Vec2 p =
            ToCanvas(e.tfinger.x * platform::Screen::width(), e.tfinger.y * platform::Screen::height());
        e.type == SDL_FINGERDOWN ? events.QueuePointerDown(p) : events.QueuePointerUp(p);
        break;
      }
      case SDL_KEYDOWN:
        if (!e.key.repeat) events.QueueKey(platform::KeyFromSdl(e.key.keysym.sym, e.key.keysym.mod));
        break;
      // The layer texture lost its pixels with the device or its targets.
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        painter_->ForgetLayer();
        painter_->ForgetScreen();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND: SetInBackground(true); break;
      case SDL_APP_DIDENTERFOREGROUND: SetInBackground(false); break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN: SetInBackground(true); break;
          // A window minimised while maximised comes back maximised, without a restore event.
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SHOWN: SetInBackground(false); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenSize(); break;
          // The system lost the window's pixels: draw them again.
          case SDL_WINDOWEVENT_EXPOSED: painter_->ForgetScreen(); break;
          default: break;
        }
        break;
      default: break;
    }
  }
}

}  // namespace app
