/*
 * Takes the program from command line to exit status. Run registers the scenes, parses and applies
 * the options, passes the start-up checks, loads the first scene and hands over to the window loop
 * or to a headless driver. The loop and the checks are registered from elsewhere and must be in
 * place before Run reaches them. Status 2 means a bad option, scene or script, 3 a failed check;
 * otherwise the loop decides.
 */
#include "app/Application.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "app/GameRegistry.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/adnetworks/AdNetworkSettings.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/driver/Driver.h"
#include "platform/files/DataFolderLock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "sdl/render/Offscreen.h"
#include "sdl/window/SdlSystemHost.h"

namespace app {
namespace {
// Created on first use, so registering works even during static initialisation. It stays empty
// until SetWindowLoop is called, and an empty loop makes Run go headless.
WindowLoop& TheWindowLoop() {
  static WindowLoop loop;
  return loop;
}
std::vector<StartupCheck>& Checks() {
  static std::vector<StartupCheck> checks;
  return checks;
}

int RunHeadless(const Options& options) {
  auto frame = [] { platform::World::Get().Frame(platform::Time::kHeadlessDeltaTime); };
  platform::Driver driver(frame);
  if (options.replay) {
    // A replay becomes a three-line script: for "a.txt" the driver reads "replay a.txt", "state"
    // and "quit". It wins over a script given as well.
    std::istringstream in("replay " + *options.replay + "\nstate\nquit\n");
    return driver.Run(in, std::cout);
  }
  if (!options.script) {
    // Without a script a headless run has nothing to wait for: one frame proves it starts.
    frame();
    return 0;
  }
  if (*options.script == "-") return driver.Run(std::cin, std::cout);
  std::ifstream in(*options.script);
  if (!in) {
    std::cerr << "skewers: cannot read script " << *options.script << "\n";
    return 2;
  }
  return driver.Run(in, std::cout);
}
}  // namespace

void SetWindowLoop(WindowLoop loop) { TheWindowLoop() = std::move(loop); }
void AddStartupCheck(StartupCheck check) { Checks().push_back(std::move(check)); }

void ApplyOptions(const Options& o) {
  platform::System::SetLanguageOverride(o.lang);
  platform::System::SetTodayOverride(o.date);
  // Without the option the override is cleared, not set to online, so the system's own answer
  // counts.
  platform::System::SetOfflineOverride(o.offline ? std::optional<bool>(true) : std::nullopt);
  platform::System::SetPersistentDataPathOverride(o.dataDir);
  platform::System::SetStreamingAssetsPathOverride(o.packageDir);
  // Before anything reads or writes there: a second copy on the same folder must not save.
  platform::StartUsingDataFolder(platform::System::PersistentDataPath());
  // Must follow the data path override, so that the preferences come from the folder this run
  // uses.
  platform::PlayerPrefs::Reload();
  platform::adnet::SetAdNetworkMode(o.ads);
  if (o.seed)
    platform::Random::Seed(*o.seed);
  else
    platform::Random::SeedFromClock();
}

std::string FirstScene(const Options& o) {
  if (o.scene) return *o.scene;
  // Depends on the scenes registered so far, so RegisterGame has to run first.
  return platform::World::HasScene("Boot") ? "Boot" : "MainQX03";
}

int Run(int argc, char** argv) {
  platform::InstallSdlSystemHost();
  RegisterGame();
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) {
    std::cerr << "skewers: " << error << "\n" << UsageText();
    return 2;
  }
  if (options.help) {
    std::cout << UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << "skewers " SKEWERS_VERSION "\n";
    return 0;
  }
  ApplyOptions(options);
  // Checks run in the order they were added, and the first failure ends the start with its
  // message.
  for (auto& check : Checks())
    if (!check(options, error)) {
      std::cerr << "skewers: cannot start: " << error << "\n";
      return 3;
    }
  const std::string scene = FirstScene(options);
  if (!platform::World::HasScene(scene)) {
    std::cerr << "skewers: cannot start: there is no scene named " << scene << "\n";
    return 2;
  }

  auto& world = platform::World::Get();
  world.inputPhase = [] { platform::EventSystem::Get().ProcessInput(); };
  int status;
  if (options.headless || !TheWindowLoop()) {
    // The reference screen, unless a size was asked for: a headless run then lays the game out
    // as a window of that size would (the driver's dump tells its rects).
    if (options.windowGiven)
      platform::Screen::Set(options.windowW, options.windowH);
    else
      platform::Screen::Set(1080, 1920);
    std::optional<platform::OffscreenScreenshots> offscreen;
    // Lives to the end of this branch, so it covers both loading the scene and the whole headless
    // run.
    if (options.offscreen) offscreen.emplace();
    world.LoadScene(scene);
    status = RunHeadless(options);
  } else {
    world.LoadScene(scene);
    status = TheWindowLoop()(options);
  }
  // Saved while the world still stands. The early returns above skip this, so a refused start
  // writes no preferences here.
  platform::PlayerPrefs::Save();
  world.Reset();
  return status;
}

}  // namespace app
