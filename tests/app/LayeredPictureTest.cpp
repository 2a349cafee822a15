// The window's painter against drawing every item, over a seeded game with the real archives,
// frame by frame, offscreen: the picture made from the cached layer with only the moving items
// drawn over it (and nothing drawn when nothing visible changed) is the picture of the whole
// draw list, pixel for pixel. A covering panel is the one place the two may differ (the board
// under it stands still by design), so the game played here never ends.
#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "app/GameRegistry.h"
#include "platform/core/Random.h"
#include "platform/driver/Driver.h"
#include "platform/ui/VisibleFrame.h"
#include "sdl/render/FontLibrary.h"
#include "sdl/render/FramePainter.h"
#include "sdl/render/UiRenderer.h"
#include "support/SurfaceRenderer.h"
#include "support/WorldFixture.h"

namespace {

using namespace platform;

class LayeredPictureTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    System::SetLanguageOverride(std::string("en"));
    System::SetStreamingAssetsPathOverride(std::string(SKEWERS_PACKAGE_DIR) + "/");
    Random::Seed(7);
    Screen::Set(540, 960);
    app::RegisterGame();
    World::Get().LoadScene("Boot");
  }
  void TearDown() override {
    World::Get().Reset();  // before the renderers' textures go
    FontLibrary::Get().Clear();
    System::SetStreamingAssetsPathOverride(std::nullopt);
    Screen::Set(1080, 1920);
    WorldTest::TearDown();
  }
  nlohmann::json Run(const std::string& line) {
    std::ostringstream out;
    EXPECT_TRUE(driver_.Execute(line, out)) << line << ": " << out.str();
    return line == "state" ? nlohmann::json::parse(out.str()) : nlohmann::json();
  }
  // One frame of the game, painted both ways; false at the first picture that differs.
  bool FrameBothWays(const std::string& what) {
    World::Get().Frame(Time::kHeadlessDeltaTime);
    BuildVisibleFrame(frame_);
    if (painter_.Paint(frame_)) {
      ++painted_;
      layered_ += painter_.layerInUse() ? 1 : 0;
    }
    whole_.ui->DrawFrame();  // every item of the draw list, as built
    int x = 0, y = 0;
    const int differ = app_tests::DifferentPixels(layeredOut_.surface, whole_.surface, &x, &y);
    EXPECT_EQ(differ, 0) << what << ", frame " << Time::frameCount() << ": first at (" << x << ", " << y << ")";
    return differ == 0;
  }

  app_tests::SurfaceRenderer layeredOut_{540, 960}, whole_{540, 960};
  FramePainter painter_{*layeredOut_.ui};
  VisibleFrame frame_;
  int painted_ = 0, layered_ = 0;
  Driver driver_{[this] { FrameBothWays("driven"); }};
};

TEST_F(LayeredPictureTest, EqualsDrawingEveryItemOverASeededGame) {
  for (int i = 0; i < 400 && World::Get().sceneName() == "Boot"; ++i)
    if (!FrameBothWays("splash")) return;
  ASSERT_EQ(World::Get().sceneName(), "MainQX03");
  Run("wait 3");
  Run("press Start");
  Run("wait 1");
  Run("press Diff01");  // the tutorial's hand and ring move over the board
  Run("wait 2");
  // Plays the hint's plan for a few moves: pieces slide, skewers are made, customers change.
  for (int move = 0; move < 3; ++move) {
    const nlohmann::json s = Run("state");
    ASSERT_FALSE(s["panels"]["result"].get<bool>());
    if (s["isClick"].get<bool>() && !s["hint"]["plan"].is_null())
      Run("press " + s["hint"]["plan"][0].get<std::string>());
    Run("wait 1");
    if (HasFailure()) return;
  }
  EXPECT_GT(layered_, painted_ / 2) << "most drawn frames came from the layer";
  EXPECT_LT(painter_.layersMade(), painted_ / 4) << "the layer is made again only when what it holds changes";
}

}  // namespace
