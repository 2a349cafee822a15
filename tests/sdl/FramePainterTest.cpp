// The window's painter: a change no player can see makes no frame; items that move over the
// cached layer give the picture of drawing every item, also when they pass under a still item
// drawn above them; what lies under a translucent full-screen cover stands still until it goes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/Graphic.h"
#include "platform/ui/VisibleFrame.h"
#include "sdl/render/FramePainter.h"
#include "support/SdlTestSupport.h"
#include "support/SurfaceRenderer.h"

using namespace platform;
using app_tests::Box;

namespace {

class FramePainterTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    canvas_ = app_tests::PixelCanvas(200, 100);
    Plain(canvas_, 0, 0, 200, 100, 0x446688);                                                  // a backdrop
    for (int i = 0; i < 8; ++i) Plain(canvas_, 10 + 24 * i, 10, 20, 20, 0x80a040 + 0x10 * i);  // cells
  }
  void TearDown() override {
    World::Get().Reset();
    WorldTest::TearDown();
  }
  static Image* Plain(SceneObject* parent, float x, float y, float w, float h, unsigned rgb, float alpha = 1) {
    auto* image = Box(parent, x, y, w, h)->AddComponent<Image>();
    image->color = Color::Hex(rgb, alpha);
    return image;
  }
  // Paints a frame; whether it drew.
  bool Paint() {
    BuildVisibleFrame(frame_);
    return painter_.Paint(frame_);
  }
  // Paints a frame and holds it to drawing every item of the draw list.
  void PaintAndCompare(const char* what) {
    Paint();
    whole_.ui->DrawFrame();
    int x = 0, y = 0;
    EXPECT_EQ(app_tests::DifferentPixels(painted_.surface, whole_.surface, &x, &y), 0)
        << what << ": first at (" << x << ", " << y << ")";
  }

  SceneObject* canvas_ = nullptr;
  app_tests::SurfaceRenderer painted_{200, 100}, whole_{200, 100};
  FramePainter painter_{*painted_.ui};
  VisibleFrame frame_;
};

TEST_F(FramePainterTest, AChangeNoPlayerCanSeeMakesNoFrame) {
  Image* faded = Plain(canvas_, 20, 50, 30, 30, 0xff0000, 0);
  SceneObject* mask = Box(canvas_, 100, 40, 60, 40);
  mask->AddComponent<RectMask>();
  Image* masked = Plain(mask, 100, 0, 20, 20, 0x00ff00);  // beside the mask, outside it
  SceneObject* panel = Box(canvas_, 0, 0, 200, 100, "panel");
  Image* underPanel = Plain(panel, 0, 0, 10, 10, 0x0000ff);
  Image* cover = Plain(panel, -5, -5, 210, 110, 0x000000);  // opaque, over the whole screen
  cover->gameObject()->SetActive(false);
  ASSERT_TRUE(Paint());
  EXPECT_FALSE(Paint()) << "the same picture is not drawn again";

  struct Change {
    const char* what;
    std::function<void()> apply;
    bool seen;
  };
  const Change changes[] = {
      {"an item at alpha 0 moves", [&] { faded->gameObject()->anchoredPosition.x += 5; }, false},
      {"an item outside its mask moves", [&] { masked->gameObject()->anchoredPosition.y += 5; }, false},
      {"it moves into the mask", [&] { masked->gameObject()->anchoredPosition.x -= 100; }, true},
      {"the faded item shows", [&] { faded->color.a = 0.5f; }, true},
      {"an opaque cover comes", [&] { cover->gameObject()->SetActive(true); }, true},
      {"an item under it changes", [&] { underPanel->color = Color::Hex(0xffffff); }, false},
      {"an item beside the panel under it moves", [&] { masked->gameObject()->anchoredPosition.y -= 3; }, false},
  };
  for (const Change& change : changes) {
    change.apply();
    EXPECT_EQ(Paint(), change.seen) << change.what;
  }
}

TEST_F(FramePainterTest, MovingItemsOverTheLayerGiveThePictureOfEveryItem) {
  Image* moving = Plain(canvas_, 0, 40, 16, 16, 0xff8000, 0.8f);
  Plain(canvas_, 90, 30, 30, 40, 0x202020, 0.7f);  // above the moving item's path, translucent
  auto* label = Box(canvas_, 140, 35, 50, 30)->AddComponent<Label>();
  app_tests::UseSystemCjkFont();
  label->text = "Next";
  label->fontSize = 20;
  PaintAndCompare("first frame");
  for (int step = 0; step < 40; ++step) {
    moving->gameObject()->anchoredPosition.x += 5;  // passes under the dark box and the label
    moving->gameObject()->localRotation += 7;
    PaintAndCompare("moving");
    if (HasFailure()) break;
  }
  EXPECT_TRUE(painter_.layerInUse());
  EXPECT_LE(painter_.layersMade(), 5) << "the still items were drawn into the layer only now and then";
  FontLibrary::Get().Clear();
}

TEST_F(FramePainterTest, WhatATranslucentCoverHidesStandsStillUntilItGoes) {
  Image* moving = Plain(canvas_, 0, 40, 16, 16, 0xff8000);
  Image* cover = Plain(canvas_, 0, 0, 200, 100, 0x000000, 0.6f);
  Image* card = Plain(cover->gameObject(), 60, 20, 80, 60, 0xf0e0c0);
  ASSERT_TRUE(Paint());
  whole_.ui->DrawFrame();
  for (int step = 0; step < 5; ++step) {
    moving->gameObject()->anchoredPosition.x += 10;
    EXPECT_FALSE(Paint()) << "the board under the cover does not animate";
  }
  int x = 0, y = 0;
  EXPECT_EQ(app_tests::DifferentPixels(painted_.surface, whole_.surface, &x, &y), 0)
      << "it shows as the cover found it";

  card->color = Color::Hex(0xe0d0b0);
  EXPECT_TRUE(Paint()) << "the panel's own change is drawn";
  cover->gameObject()->SetActive(false);
  card->gameObject()->SetActive(false);
  PaintAndCompare("the cover went: the board as it stands now");
}

}  // namespace
