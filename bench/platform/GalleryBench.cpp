// What the scene graph costs on screen: one frame (update and draw into an offscreen surface) of
// the Gallery and of the busiest board (the hardest endless game after a run of turns), against
// a replay of the very SDL calls our renderer made for that frame (tints, clips and geometry
// included), with the ratios printed; and the time from start to the first drawn frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "SdlCallRecorder.h"
#include "app/GameRegistry.h"
#include "game/QX03Manager.h"
#include "game/screens/QX03MessageBox.h"
#include "game/screens/QX03NovicePanel.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/driver/Driver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "sdl/assets/PackageArchives.h"
#include "sdl/render/FontLibrary.h"
#include "sdl/render/Offscreen.h"
#include "startup/Main.h"
#include "startup/scenes/BootScene.h"
#include "support/RatioReporter.h"

namespace {
using platform::World;

void Frames(int n) {
  for (int i = 0; i < n; ++i) World::Get().Frame(platform::Time::kHeadlessDeltaTime);
}

void FreshWorld() {
  World::Get().Reset();
  platform::EventSystem::Get().Clear();
  platform::FontLibrary::Get().Clear();
  platform::Screen::Set(1080, 1920);
  World::Get().inputPhase = [] { platform::EventSystem::Get().ProcessInput(); };
}

void StartGallery() {
  FreshWorld();
  World::Get().LoadScene("Gallery");
  Frames(1);
}

// The real start-up (splash, archives), then the hardest endless game after 40 turns: the board
// with the most pieces, customers and effects.
void StartBusiestBoard() {
  FreshWorld();
  platform::Random::Seed(11);
  World::Get().LoadScene(startup::kBootScene);
  for (int i = 0; i < 2000 && World::Get().sceneName() != startup::Main::kGameScene; ++i) Frames(1);
  Frames(30);
  game::QX03Manager* hub = game::Hub();
  if (!hub) return;
  hub->OnStartGame(game::GameDiff_QX03::Diff07);
  if (hub->novicePanel) hub->novicePanel->OnHide();
  platform::Driver driver([] { Frames(1); });
  std::ostringstream answers;
  for (int turn = 0; turn < 40; ++turn) {
    const bool dialog = hub->messageBox && hub->messageBox->gameObject()->activeSelf();
    driver.Execute(dialog ? "press MsgOK" : "press Next", answers);
    Frames(20);
  }
}

struct Scene {
  const char* name;
  std::function<void()> start;
};
const Scene kScenes[] = {{"Gallery", StartGallery}, {"Board", StartBusiestBoard}};

void BM_SceneFrame(benchmark::State& state) {
  const Scene& scene = kScenes[state.range(0)];
  state.SetLabel(scene.name);
  scene.start();
  auto offscreen = platform::OffscreenRenderer::Create(1080, 1920);
  offscreen->DrawFrame();  // textures made once, as a running game has them
  for (auto _ : state) {
    Frames(1);
    offscreen->DrawFrame();
  }
  World::Get().Reset();
}

// The same frame as SDL calls alone: those our renderer made for it, recorded once and replayed
// on the same renderer with the same textures.
void BM_RawSdlFrame(benchmark::State& state) {
  const Scene& scene = kScenes[state.range(0)];
  state.SetLabel(scene.name);
  scene.start();
  auto offscreen = platform::OffscreenRenderer::Create(1080, 1920);
  offscreen->DrawFrame();
  Frames(1);
  std::vector<bench::SdlOp> calls;
  bench::StartRecording(&calls);
  offscreen->DrawFrame();
  bench::StopRecording();
  state.counters["sdl_calls"] = double(calls.size());
  for (auto _ : state) bench::Replay(offscreen->ui().sdl(), calls);
  World::Get().Reset();
}

void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    std::string message;
    if (!platform::CheckPackageArchives(platform::System::StreamingAssetsPath(), &message)) {
      state.SkipWithError(message.c_str());
      return;
    }
    StartGallery();
    auto offscreen = platform::OffscreenRenderer::Create(1080, 1920);
    offscreen->DrawFrame();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    World::Get().Reset();
  }
}

BENCHMARK(BM_SceneFrame)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_RawSdlFrame)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  platform::Log::SetEcho(false);
  platform::System::SetStreamingAssetsPathOverride(std::string(SKEWERS_PACKAGE_DIR));
  app::RegisterGame();
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  reporter.PrintRatio("Gallery frame vs its SDL calls alone", "BM_SceneFrame/0", "BM_RawSdlFrame/0");
  reporter.PrintRatio("busiest board frame vs its SDL calls alone", "BM_SceneFrame/1", "BM_RawSdlFrame/1");
  benchmark::Shutdown();
  return 0;
}
