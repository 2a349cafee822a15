// What the scene graph costs on screen, at the window's default size (540 x 960) with the
// renderer a player gets (SDL's accelerated renderer in a window: GL under X11; run it on a
// display, e.g. under Xvfb; without one it falls back to the offscreen software renderer and
// says so). For the Gallery, the busiest board (the hardest endless game after a run of turns)
// and a Normal board at rest, each part of a frame apart: the world's update, building the draw
// list with its signature, drawing every item and presenting; beside it a replay of the very
// SDL calls our renderer made for that frame (tints, clips and geometry included) and presented
// the same way, and the window's own step (update, list, and the painter drawing from its cached
// layer only what changed). Ratios are printed; and the time from start to the first drawn frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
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
#include "platform/ui/DrawSignature.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/VisibleFrame.h"
#include "sdl/assets/PackageArchives.h"
#include "sdl/render/FontLibrary.h"
#include "sdl/render/FramePainter.h"
#include "sdl/render/Offscreen.h"
#include "sdl/render/UiRenderer.h"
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

// A Normal board after its opening, left alone: the served customer's mark fades.
void StartNormalBoardAtRest() {
  FreshWorld();
  platform::Random::Seed(7);
  World::Get().LoadScene(startup::kBootScene);
  for (int i = 0; i < 2000 && World::Get().sceneName() != startup::Main::kGameScene; ++i) Frames(1);
  Frames(30);
  if (game::QX03Manager* hub = game::Hub()) hub->OnStartGame(game::GameDiff_QX03::Diff02);
  Frames(180);
}

struct Scene {
  const char* name;
  std::function<void()> start;
};
const Scene kScenes[] = {
    {"Gallery", StartGallery}, {"busiest board", StartBusiestBoard}, {"Normal board at rest", StartNormalBoardAtRest}};

// Where the frames are drawn: a window of the default size with the accelerated renderer, or
// without a display the offscreen software renderer of that size.
class FrameTarget {
 public:
  FrameTarget() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
      window_ = SDL_CreateWindow("Skewers bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    // No vsync: the bench times the work, not the display's refresh.
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_) {
      SDL_RendererInfo info;
      SDL_GetRendererInfo(renderer_, &info);
      kind_ = info.name;
      ui_ = std::make_unique<platform::UiRenderer>(renderer_);
    } else {
      offscreen_ = platform::OffscreenRenderer::Create(kWidth, kHeight);
      kind_ = "software, offscreen (no display)";
    }
    platform::Screen::Set(kWidth, kHeight);
  }
  ~FrameTarget() {
    ui_.reset();
    offscreen_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }
  platform::UiRenderer& ui() { return ui_ ? *ui_ : offscreen_->ui(); }
  void Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
  }
  const char* kind() const { return kind_; }
  static constexpr int kWidth = 540, kHeight = 960;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<platform::UiRenderer> ui_;
  std::unique_ptr<platform::OffscreenRenderer> offscreen_;
  const char* kind_ = "";
};

// The scene started on a target with every texture made once, as a running game has them.
struct Running {
  explicit Running(benchmark::State& state) : scene(kScenes[state.range(0)]) {
    scene.start();
    platform::Screen::Set(FrameTarget::kWidth, FrameTarget::kHeight);
    target.ui().DrawFrame();
    state.SetLabel(std::string(scene.name) + ", " + target.kind());
  }
  ~Running() { World::Get().Reset(); }
  const Scene& scene;
  FrameTarget target;
  platform::VisibleFrame frame;
  platform::DrawSignature signature;
};

void BM_Update(benchmark::State& state) {
  Running run(state);
  for (auto _ : state) Frames(1);
}

void BM_DrawListBuild(benchmark::State& state) {
  Running run(state);
  for (auto _ : state) {
    platform::BuildVisibleFrame(run.frame);
    run.signature.Rebuild(run.frame.items, platform::Screen::width(), platform::Screen::height());
  }
}

void BM_Draw(benchmark::State& state) {
  Running run(state);
  platform::BuildVisibleFrame(run.frame);
  for (auto _ : state) {
    run.target.ui().DrawFrame(run.frame.items);
    run.target.Present();
  }
}

// The same picture as SDL calls alone: those our renderer made for it, recorded once and
// replayed on the same renderer with the same textures, presented the same way.
void BM_RawSdlFrame(benchmark::State& state) {
  Running run(state);
  platform::BuildVisibleFrame(run.frame);
  std::vector<bench::SdlOp> calls;
  bench::StartRecording(&calls);
  run.target.ui().DrawFrame(run.frame.items);
  bench::StopRecording();
  state.counters["sdl_calls"] = double(calls.size());
  for (auto _ : state) {
    bench::Replay(run.target.ui().sdl(), calls);
    run.target.Present();
  }
}

// The window's step as a player's game runs it: update, list, and the painter.
void BM_WindowStep(benchmark::State& state) {
  Running run(state);
  platform::FramePainter painter(run.target.ui());
  long drawn = 0;
  for (auto _ : state) {
    Frames(1);
    platform::BuildVisibleFrame(run.frame);
    if (painter.Paint(run.frame)) {
      run.target.Present();
      ++drawn;
    }
  }
  state.counters["drawn"] = benchmark::Counter(double(drawn), benchmark::Counter::kAvgIterations);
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

BENCHMARK(BM_Update)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DrawListBuild)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Draw)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_RawSdlFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_WindowStep)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  if (!SDL_getenv("DISPLAY")) SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  platform::Log::SetEcho(false);
  platform::System::SetStreamingAssetsPathOverride(std::string(SKEWERS_PACKAGE_DIR));
  app::RegisterGame();
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  for (int i = 0; i < int(std::size(kScenes)); ++i) {
    // Appended, not "/" + …: GCC 12 reports a false -Wrestrict for that under -O3.
    const std::string n = std::string("/").append(std::to_string(i)), what = kScenes[i].name;
    reporter.PrintRatio((what + ": draw vs its SDL calls alone").c_str(), "BM_Draw" + n, "BM_RawSdlFrame" + n);
    const double raw = reporter.Median("BM_RawSdlFrame" + n);
    if (raw > 0)
      std::printf("%-48s ours/theirs = %.2f\n", (what + ": draw list and draw vs the SDL calls").c_str(),
                  (reporter.Median("BM_DrawListBuild" + n) + reporter.Median("BM_Draw" + n)) / raw);
    reporter.PrintRatio((what + ": window step vs the SDL calls").c_str(), "BM_WindowStep" + n, "BM_RawSdlFrame" + n);
  }
  benchmark::Shutdown();
  return 0;
}
