/*
 * Runs the game in an SDL window from opening to shutdown. RunWindowLoop opens the script, then
 * the window and the audio device, and alternates script commands with frames until the window
 * closes or the driver asks to quit. Each frame drains SDL's events into the event system and the
 * world's pause flag, steps the world by the elapsed time, draws and presents. Window and script
 * feed live on RunWindowLoop's stack, so callbacks that refer to the window must be dropped before
 * it returns. InstallGamePlatform registers this loop with the application, so it has to run
 * before the application starts.
 */
#include "app/WindowLoop.h"

#include <SDL.h>
#include <SDL_image.h>

#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "app/Application.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/assets/PackageArchives.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/driver/Driver.h"
#include "platform/render/Screenshot.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/SdlKey.h"

namespace app {
namespace {

constexpr Uint32 kFrameMilliseconds = 16;  // pacing when the display gives no vsync

// Driver commands from a file (read at once) or standard input (read by a thread, so the
// window keeps drawing while a pipe is quiet).
class ScriptFeed {
 public:
  static std::unique_ptr<ScriptFeed> Open(const std::string& source, std::string* error) {
    // The constructor is private, which std::make_unique could not reach, hence the plain new.
    auto feed = std::unique_ptr<ScriptFeed>(new ScriptFeed);
    if (source == "-") {
      // The detached thread holds its own reference to the queue, not to the feed. It may still be
      // blocked in getline when the feed is destroyed, and the queue must outlive that.
      std::thread([shared = feed->shared_] {
        for (std::string line; std::getline(std::cin, line);) {
          // Locked per line, after getline has returned, so Next() never waits for a quiet pipe.
          std::lock_guard lock(shared->mutex);
          shared->lines.push_back(line);
        }
      }).detach();
      return feed;
    }
    std::ifstream in(source);
    if (!in) {
      *error = "cannot read script " + source;
      return nullptr;
    }
    for (std::string line; std::getline(in, line);) feed->shared_->lines.push_back(line);
    return feed;
  }
  // Takes the oldest line. An empty result means nothing is queued now, not that the script has
  // ended: standard input may deliver more later, and the main loop draws a frame instead.
  std::optional<std::string> Next() {
    std::lock_guard lock(shared_->mutex);
    if (shared_->lines.empty()) return std::nullopt;
    std::string line = std::move(shared_->lines.front());
    shared_->lines.pop_front();
    return line;
  }

 private:
  ScriptFeed() = default;
  struct Shared {
    std::mutex mutex;
    std::deque<std::string> lines;
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

// Owns the SDL window and renderer and turns SDL events into game input. Open must succeed before
// frames or screenshots are asked for. The destructor copes with an Open that stopped halfway,
// since handles not yet made are still null.
class Window {
 public:
  bool Open(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail("no video");
    // SDL reads this hint when a texture is created, so it is set before anything can load one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Skewers", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowW,
                               options.windowH, flags);
    if (!window_) return Fail("no window");
    SetWindowIcon();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
      platform::Log::Error(std::string("window: no accelerated renderer, drawing in software: ") + SDL_GetError());
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) return Fail("no renderer");
    SDL_RendererInfo info;
    // Asks the renderer actually obtained, because the software fallback was not created with
    // vsync. RunFrame then does its own pacing where the flag is missing.
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    ui_ = std::make_unique<platform::UiRenderer>(renderer_);
    ui_->background = platform::Color::Hex(0x2b1a10);
    // Showing a new window reports hide/show steps; the game starts in the foreground anyway.
    SDL_PumpEvents();
    // The flush discards queued size changes along with the show and hide events, so the size is
    // read directly afterwards.
    SDL_FlushEvent(SDL_WINDOWEVENT);
    UpdateScreenSize();
    return true;
  }

  ~Window() {
    // The UI renderer was built on renderer_, so it goes first, then the renderer, then its
    // window.
    ui_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!SDL_WasInit(SDL_INIT_EVERYTHING)) SDL_Quit();  // also closes SDL's desktop-bus link
  }

  // One frame: events, the world's frame, drawing. While minimised it waits for events instead.
  void RunFrame() {
    if (closed_) return;
    const Uint32 started = SDL_GetTicks();
    PumpEvents();
    // While paused, the thread stays here rather than spinning. The wait is given no event to
    // fill, so it leaves the event queued for PumpEvents; the 250 ms limit makes the loop recheck
    // regularly.
    while (!closed_ && platform::World::Get().paused()) {
      SDL_WaitEventTimeout(nullptr, 250);
      PumpEvents();
      // Moves the clock along during the pause, so the first frame afterwards does not receive the
      // whole time away as one huge step.
      last_ = SDL_GetTicks();
    }
    if (closed_) return;
    const Uint32 now = SDL_GetTicks();
    // A last_ of 0 means no frame has run yet, so the first step is taken as a sixtieth of a
    // second. Later, ticks 1000 and 1020 give 0.02 seconds.
    const double dt = last_ ? (now - last_) / 1000.0 : 1.0 / 60.0;
    last_ = now;
    platform::World::Get().Frame(dt);
    ui_->DrawFrame();
    SDL_RenderPresent(renderer_);
    if (!vsync_) {
      const Uint32 spent = SDL_GetTicks() - started;
      // Sleeps off the rest of the frame: 5 ms of work leaves 11 ms. A frame that took 16 ms or
      // longer gets no delay.
      if (spent < kFrameMilliseconds) SDL_Delay(kFrameMilliseconds - spent);
    }
  }

  bool Screenshot(const std::string& file, std::string* error) {
    ui_->DrawFrame();  // the back buffer holds nothing reliable after a present
    return platform::WritePng(renderer_, file, error);
  }

  bool closed() const { return closed_; }

 private:
  // The app icon the build renders beside the executable; without it the window keeps the
  // desktop's default icon.
  void SetWindowIcon() {
    const std::string path = platform::System::DataPath() + "icons/icon-64.png";
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (!icon) {
      platform::Log::Error("window: no icon at " + path + ": " + IMG_GetError());
      return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }

  // Reports SDL's last error and returns false, so Open can return the result directly.
  bool Fail(const char* what) {
    std::cerr << "skewers: " << what << ": " << SDL_GetError() << "\n";
    return false;
  }

  void UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Empty sizes are ignored, so the screen keeps its last usable dimensions and later divisions
    // and layouts never see zero from here.
    if (w > 0 && h > 0) platform::Screen::Set(w, h);
  }

  // Window pixels (output pixels on high-density displays) to canvas units, origin bottom-left.
  platform::Vec2 ToCanvas(float outputX, float outputY) const {
    platform::LayoutCanvases();
    const auto* canvas = platform::World::Get().FindComponent<platform::Canvas>();
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    // Divides by the canvas scale and flips y. With a screen height of 960 and a scale of 0.5,
    // output y 240 becomes (960 - 240) / 0.5 = 1440.
    return {outputX / scale, (platform::Screen::height() - outputY) / scale};
  }

  // SDL gives mouse positions in window units, which differ from output pixels on high-density
  // displays. A window 540 wide with 1080 output pixels has kx = 2, so x 100 becomes 200 before
  // ToCanvas.
  platform::Vec2 MouseToCanvas(int x, int y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float kx = ww > 0 ? float(platform::Screen::width()) / ww : 1.0f;
    const float ky = wh > 0 ? float(platform::Screen::height()) / wh : 1.0f;
    return ToCanvas(x * kx, y * ky);
  }

  void PumpEvents() {
    auto& events = platform::EventSystem::Get();
    auto& world = platform::World::Get();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        // The remaining events are still drained; RunFrame checks closed_ afterwards and skips the
        // frame.
        case SDL_QUIT: closed_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          // Touches arrive as finger events too; their mouse copies would press twice.
          if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
          if (e.type == SDL_MOUSEBUTTONDOWN)
            events.QueuePointerDown(MouseToCanvas(e.button.x, e.button.y));
          else
            events.QueuePointerUp(MouseToCanvas(e.button.x, e.button.y));
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
          // Finger positions are fractions of the window, so 0.5 on a screen 1080 wide is output
          // pixel 540.
          const platform::Vec2 p =
              ToCanvas(e.tfinger.x * platform::Screen::width(), e.tfinger.y * platform::Screen::height());
          e.type == SDL_FINGERDOWN ? events.QueuePointerDown(p) : events.QueuePointerUp(p);
          break;
        }
        case SDL_KEYDOWN:
          // A held key counts as one press; the system's auto-repeat is dropped.
          if (!e.key.repeat) events.QueueKey(platform::KeyFromSdl(e.key.keysym.sym));
          break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: world.SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: world.SetPaused(false); break;
        case SDL_WINDOWEVENT:
          switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: world.SetPaused(true); break;
            // A window minimised while maximised comes back maximised, without a restore event.
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: world.SetPaused(false); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenSize(); break;
            default: break;
          }
          break;
        default: break;
      }
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<platform::UiRenderer> ui_;
  bool vsync_ = false;
  bool closed_ = false;
  Uint32 last_ = 0;
};

}  // namespace

// Returns 2 for an unreadable script, 4 when the window cannot open, 1 if a driver command failed,
// and otherwise 0. The script is opened first, so a bad path ends the run before a window appears.
int RunWindowLoop(const Options& options) {
  std::unique_ptr<ScriptFeed> script;
  if (options.script) {
    std::string error;
    script = ScriptFeed::Open(*options.script, &error);
    if (!script) {
      std::cerr << "skewers: " << error << "\n";
      return 2;
    }
  }
  Window window;
  if (!window.Open(options)) return 4;
  platform::Audio::OpenDevice();
  platform::Driver::SetScreenshot(
      [&window](const std::string& file, std::string* error) { return window.Screenshot(file, error); });
  // Commands that need frames run them through the same RunFrame as the main loop, so input,
  // pausing and pacing still apply.
  platform::Driver driver([&window] { window.RunFrame(); });
  while (!window.closed() && !driver.quitRequested()) {
    // One command between frames; `frames N` and `wait S` run their frames through the window.
    if (auto line = script ? script->Next() : std::nullopt)
      driver.Execute(*line, std::cout);
    else
      window.RunFrame();
  }
  // The callback captured the local window by reference, so it is removed before that window is
  // destroyed.
  platform::Driver::SetScreenshot(nullptr);
  platform::World::Get().Reset();  // components let go of voices and textures before the device
  platform::Audio::CloseDevice();
  return driver.anyFailed() ? 1 : 0;
}

void InstallGamePlatform() {
  // The static initialiser runs once, so repeated calls do not add the start-up check or state
  // field again.
  static const bool installed = [] {
    SetWindowLoop(RunWindowLoop);
    AddStartupCheck([](const Options&, std::string& message) {
      return platform::CheckPackageArchives(platform::System::StreamingAssetsPath(), &message);
    });
    // What was heard, with or without a sound device: the most recent plays, oldest first.
    platform::Driver::AddStateField("audio", [] {
      nlohmann::json played = nlohmann::json::array();
      for (const auto& p : platform::Audio::Played())
        played.push_back({{"clip", p.clip}, {"source", p.source}, {"volume", p.volume}, {"loop", p.loop}, {"time", p.time}});
      return nlohmann::json{{"backend", platform::Audio::Backend().name()}, {"played", played}};
    });
    return true;
  }();
  (void)installed;
}

}  // namespace app
