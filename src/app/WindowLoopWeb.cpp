// The window loop of the web page: the browser's animation frames call the frame step (which
// never blocks), and the page reaches the game through a few exported functions:
//   skewers_run(line)        one driver command, its one-line answer (window.skewers.run)
//   skewers_set_hidden(h)    the page was hidden or shown (visibilitychange, pagehide)
//   skewers_button_at(name)  where a button's centre is in canvas pixels, "[x,y]" (top-left
//                            origin), so a test can touch it the way a player does
// Saved data lives in the page's durable store (IndexedDB, mounted by the page at the data
// folder): every atomic write and removal asks the page to copy the folder there. A phone's
// browser that offers navigator.vibrate vibrates for the game (platform::Haptics).
#include <emscripten.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameWindow.h"
#include "app/WindowLoop.h"
#include "platform/Haptics.h"
#include "platform/Log.h"
#include "platform/core/Time.h"
#include "platform/driver/Driver.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/EventSystem.h"
#include "sdl/audio/Audio.h"

namespace app {
namespace {

struct WebRun {
  GameWindow window;
  std::unique_ptr<platform::Driver> driver;
  std::string answer;
  bool drewLast = true;
};
WebRun* theRun = nullptr;  // lives as long as the page: the browser keeps calling it

void AnimationFrame() {
  GameWindow& window = theRun->window;
  // A moving picture steps on the browser's animation frames, at most 60 a second on a faster
  // display. A still screen skips them until an event comes or something falls due.
  if (theRun->drewLast ? window.SkipsDisplayFrame() : window.SecondsUntilNextStep() > 0 && !GameWindow::EventsWaiting())
    return;
  theRun->drewLast = window.Step().drew;
  // The moment of the first picture, for the page's start-up figures.
  // The formatter would read JavaScript's === as C++.
  // clang-format off
  if (window.drawnFrames() > 0) EM_ASM(if (Module.skewersFirstFrameAt === undefined) Module.skewersFirstFrameAt = performance.now(););
  // clang-format on
}

// Vibration where the browser has it and the device is a touch device (desktop browsers offer
// the call without a motor behind it).
void InstallVibration() {
  // clang-format off
  const bool can = EM_ASM_INT(return (typeof navigator.vibrate === 'function' && navigator.maxTouchPoints > 0) ? 1 : 0;);
  // clang-format on
  if (!can) return;
  platform::Haptics::SetVibrator([](const std::vector<int>& pattern) {
    EM_ASM({ navigator.vibrate(Array.from(HEAP32.subarray($0 >> 2, ($0 >> 2) + $1))); }, pattern.data(),
           static_cast<int>(pattern.size()));
  });
}

}  // namespace

int RunWindowLoop(const Options& options) {
  theRun = new WebRun;
  if (!theRun->window.Open(options)) return 4;
  platform::Audio::OpenDevice();
  InstallVibration();
  theRun->window.ReportInState();
  platform::Driver::SetScreenshot(
      [](const std::string& file, std::string* error) { return theRun->window.Screenshot(file, error); });
  // A script's frames cannot wait for real time inside one call from the page: each is one
  // sixtieth of a second of game time, as in a headless run.
  theRun->driver = std::make_unique<platform::Driver>([] { theRun->window.Step(platform::Time::kHeadlessDeltaTime); });
  platform::SetAfterFileChange([] { EM_ASM(if (Module.skewersStore) Module.skewersStore.flush();); });
  EM_ASM(if (Module.skewersStarted) Module.skewersStarted(););
  // Never returns: the stack unwinds and the browser calls AnimationFrame once a display frame.
  emscripten_set_main_loop(AnimationFrame, 0, 1);
  return 0;
}

}  // namespace app

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* skewers_run(const char* line) {
  if (!app::theRun || !app::theRun->driver) return "error: the game is not running";
  std::ostringstream out;
  app::theRun->driver->Execute(line ? line : "", out);
  std::string& answer = app::theRun->answer = out.str();
  while (!answer.empty() && answer.back() == '\n') answer.pop_back();
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* skewers_button_at(const char* name) {
  static std::string answer;
  platform::EventSystem::Lookup found;
  const platform::Button* button = platform::EventSystem::Get().FindButton(name ? name : "", &found);
  if (!button || found != platform::EventSystem::Lookup::Found) return "null";
  platform::LayoutCanvases();
  const platform::SceneObject* root = button->gameObject();
  while (root->parent()) root = root->parent();
  const auto* canvas = root->GetComponent<platform::Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  const platform::Vec2 centre = platform::EventSystem::CenterOf(*button);
  answer = "[" + std::to_string(centre.x * scale) + "," +
           std::to_string(platform::Screen::height() - centre.y * scale) + "]";
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE void skewers_set_hidden(int hidden) {
  if (app::theRun) app::theRun->window.SetInBackground(hidden != 0);
}

}  // extern "C"
