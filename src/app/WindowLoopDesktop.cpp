#include <SDL.h>

#include <cmath>
#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "app/Application.h"
#include "app/GameWindow.h"
#include "app/WindowLoop.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/core/World.h"
#include "platform/driver/CommandLines.h"
#include "platform/driver/Driver.h"
#include "sdl/audio/Audio.h"

namespace app {
namespace {

// Driver commands from a file (read at once) or standard input (read by a thread, so the
// window keeps drawing while a pipe is quiet).
class ScriptFeed {
 public:
  static std::unique_ptr<ScriptFeed> Open(const std::string& source, std::string* error) {
    auto feed = std::unique_ptr<ScriptFeed>(new ScriptFeed);
    if (source == "-") {
      std::thread([shared = feed->shared_] {
        for (bool more = true; more;) {
          std::string line;
          const platform::LineRead read = platform::ReadCommandLine(std::cin, line);
          more = read == platform::LineRead::Line;
          if (read == platform::LineRead::End) break;
          {
            std::lock_guard lock(shared->mutex);
            shared->lines.push_back(more ? Command{line, false} : Command{platform::CommandInputProblem(read), true});
          }
          SDL_Event wake{};  // a sleeping still screen takes the command at once
          wake.type = SDL_USEREVENT;
          SDL_PushEvent(&wake);
        }
      }).detach();
      return feed;
    }
    std::ifstream in(source);
    if (!in) {
      *error = "cannot read script " + source;
      return nullptr;
    }
    for (std::string line;;) {
      const platform::LineRead read = platform::ReadCommandLine(in, line);
      if (read == platform::LineRead::End) break;
      if (read != platform::LineRead::Line) {
        feed->shared_->lines.push_back({platform::CommandInputProblem(read), true});
        break;
      }
      feed->shared_->lines.push_back({line, false});
    }
    return feed;
  }
  // The next command; `stop` when the input broke off and the text is the driver's error.
  struct Command {
    std::string text;
    bool stop;
  };
  std::optional<Command> Next() {
    std::lock_guard lock(shared_->mutex);
    if (shared_->lines.empty()) return std::nullopt;
    Command command = std::move(shared_->lines.front());
    shared_->lines.pop_front();
    return command;
  }

 private:
  ScriptFeed() = default;
  struct Shared {
    std::mutex mutex;
    std::deque<Command> lines;
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

// Sleeps until the next step is due: through a moving picture by the frame pacer's wait, on a
// still screen until an event comes or something falls due.
void SleepUntilNextStep(const GameWindow& window, bool drew) {
  const double wait = window.SecondsUntilNextStep();
  if (wait <= 0) return;
  const Uint32 ms = Uint32(std::lround(wait * 1000));
  if (drew) {
    SDL_Delay(ms);
    return;
  }
  const double started = ClockSeconds();
  SDL_WaitEventTimeout(nullptr, int(ms));
  // Events (a mouse moving) end the wait, but a still screen still runs at most 60 steps a second.
  const double left = FramePacer::kFrameSeconds - (ClockSeconds() - started);
  if (left > 0.001) SDL_Delay(Uint32(left * 1000));
}

}  // namespace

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
  GameWindow window;
  if (!window.Open(options)) return 4;
  platform::Audio::OpenDevice();
  window.ReportInState();
  platform::Driver::SetScreenshot(
      [&window](const std::string& file, std::string* error) { return window.Screenshot(file, error); });
  // The driver's frames keep the pace of a moving picture, still or not, so `frames N` spans the
  // same time as before; while the window is in the background a frame waits for its return.
  platform::Driver driver([&window] {
    while (!window.closed() && !window.Step().ran) SDL_WaitEventTimeout(nullptr, 250);
    if (const double wait = window.SecondsUntilNextFrame(); wait > 0) SDL_Delay(Uint32(std::lround(wait * 1000)));
  });
  while (!window.closed() && !driver.quitRequested()) {
    // One command between frames; `frames N` and `wait S` run their frames through the window.
    if (auto command = script ? script->Next() : std::nullopt) {
      if (command->stop)
        driver.Stop(std::cout, command->text);
      else
        driver.Execute(command->text, std::cout);
      continue;
    }
    const bool drew = window.Step().drew;
    SleepUntilNextStep(window, drew);
  }
  platform::Driver::SetScreenshot(nullptr);
  GameWindow::StopReporting();
  platform::World::Get().Reset();  // components let go of voices and textures before the device
  platform::Audio::CloseDevice();
  return driver.anyFailed() ? 1 : 0;
}

}  // namespace app
