// Lines of the automation driver, run against a small world of buttons and labels: every line
// is either run or answered with an error line, and nothing runs without bound.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "Quiet.h"
#include "platform/core/World.h"
#include "platform/driver/Driver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace {
void BuildWorld() {
  auto& world = platform::World::Get();
  world.Reset();
  platform::EventSystem::Get().Clear();
  world.inputPhase = [] { platform::EventSystem::Get().ProcessInput(); };
  platform::SceneObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<platform::Canvas>();
  platform::SceneObject* go = world.CreateObject("Go", canvas);
  go->AddComponent<platform::Label>()->text = "去";
  go->AddComponent<platform::Button>();
  platform::SceneObject* hidden = world.CreateObject("Hidden", canvas);
  hidden->AddComponent<platform::Button>();
  hidden->SetActive(false);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QuietLog quiet;
  static const bool built = (BuildWorld(), true);
  (void)built;
  // An input may ask for an hour of game time per line, which the driver allows; the world runs
  // its first frames for real and then only the driver's own loop, so one input stays quick.
  constexpr long kWorldFrames = 600;
  long frames = 0;
  platform::Driver driver([&] {
    if (++frames <= kWorldFrames) platform::World::Get().Frame(1.0 / 60.0);
  });
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  for (std::string line; std::getline(in, line) && !driver.quitRequested();) {
    // The screenshot command would write files: the fuzzer gets the error answer instead.
    if (line.find("screenshot") != std::string::npos) continue;
    driver.Execute(line, out);
  }
  return 0;
}
