// What the offscreen renderer draws is what the driver's screenshot holds: sprites with colour
// and alpha, rotation about the pivot, mask clips, fills, preserved aspect and labels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <utility>
#include <vector>

#include "platform/driver/Driver.h"
#include "sdl/assets/AtlasPage.h"
#include "sdl/render/Offscreen.h"
#include "support/SdlTestSupport.h"

using namespace platform;
using app_tests::Box;

namespace {
struct Rgb {
  int r, g, b;
};

class RenderOffscreenTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    archive = app_tests::OpenFixtureArchive();
    atlas = archive->GetAtlas("TestAtlas");
    canvas = app_tests::PixelCanvas(200, 100);
  }
  void TearDown() override {
    if (shot_) SDL_FreeSurface(shot_);
    WorldTest::TearDown();
  }
  Image* Plain(float x, float y, float w, float h, unsigned rgb, SceneObject* parent = nullptr) {
    auto* image = Box(parent ? parent : canvas, x, y, w, h)->AddComponent<Image>();
    image->color = Color::Hex(rgb);
    return image;
  }
  // Runs a frame and takes a screenshot through the driver, as a script would.
  void Screenshot() {
    OffscreenScreenshots offscreen;
    Driver driver([] { World::Get().Frame(1.0 / 60.0); });
    std::ostringstream out;
    const std::string file = (dataDir_ / "shot.png").string();
    std::filesystem::create_directories(dataDir_);
    ASSERT_TRUE(driver.Execute("frames 1", out));
    ASSERT_TRUE(driver.Execute("screenshot " + file, out)) << out.str();
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    shot_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  // The screenshot's pixel at a canvas point (origin bottom-left).
  Rgb At(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(shot_->pixels) + (shot_->h - 1 - y) * shot_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  // A pixel of what an offscreen renderer drew last, from the top-left.
  static Rgb PixelOf(const OffscreenRenderer& offscreen, int x, int y) {
    const SDL_Surface* s = offscreen.surface();
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4), s->format,
               &r, &g, &b);
    return {r, g, b};
  }
  bool Near(Rgb a, Rgb b, int tolerance = 3) const {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }
  // How many pixels of a canvas rectangle are mostly the given channel (0 r, 1 g, 2 b).
  int CountDominant(int x0, int y0, int x1, int y1, int channel) const {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Rgb c = At(x, y);
        const int v[3] = {c.r, c.g, c.b};
        if (v[channel] > 120 && v[(channel + 1) % 3] < 80 && v[(channel + 2) % 3] < 80) ++count;
      }
    return count;
  }

  // An atlas of one sprite `frame` on a page of `w` × `h` pixels filled with `base`, the
  // rectangles of `paint` painted over in their colours.
  std::shared_ptr<SpriteAtlas> PaintedAtlas(int w, int h, Uint32 base, std::vector<std::pair<SDL_Rect, Uint32>> paint,
                                            SDL_Rect frame) {
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!page) return nullptr;
    auto rgba = [&](Uint32 rgb) { return SDL_MapRGBA(page->format, rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff, 255); };
    SDL_FillRect(page, nullptr, rgba(base));
    for (auto& [rect, rgb] : paint) SDL_FillRect(page, &rect, rgba(rgb));
    std::filesystem::create_directories(dataDir_);
    const std::string png = (dataDir_ / "painted.png").string();
    const bool saved = IMG_SavePNG(page, png.c_str()) == 0;
    SDL_FreeSurface(page);
    if (!saved) return nullptr;
    const nlohmann::json table = {
        {"frames", {{"S", {{"frame", {{"x", frame.x}, {"y", frame.y}, {"w", frame.w}, {"h", frame.h}}}}}}},
        {"meta", {{"size", {{"w", w}, {"h", h}}}}}};
    std::string error;
    auto painted = SpriteAtlas::Parse("Painted", table.dump(), app_tests::ReadFile(png), &error);
    EXPECT_TRUE(painted) << error;
    return painted;
  }

  std::shared_ptr<Archive> archive;
  std::shared_ptr<SpriteAtlas> atlas;
  SceneObject* canvas = nullptr;
  SDL_Surface* shot_ = nullptr;
};
}  // namespace

TEST_F(RenderOffscreenTest, TheScreenshotHoldsWhatWasDrawn) {
  const Rgb background{0x20, 0x20, 0x20}, red{255, 0, 0}, blue{0, 0, 255};
  Plain(0, 0, 200, 100, 0x202020);

  auto* redSprite = Box(canvas, 10, 10, 20, 20)->AddComponent<Image>();
  redSprite->sprite = atlas->GetSprite("Red");
  auto* halfBlue = Box(canvas, 40, 10, 20, 20)->AddComponent<Image>();
  halfBlue->sprite = atlas->GetSprite("Blue");
  halfBlue->color = {1, 1, 1, 0.5f};

  Image* bar = Plain(80, 45, 40, 10, 0x00ff00);  // turned a quarter about its centre (100, 50)
  bar->gameObject()->localRotation = 90;

  SceneObject* mask = Box(canvas, 130, 10, 30, 30);
  mask->AddComponent<RectMask>();
  Plain(-20, -10, 70, 60, 0xffff00, mask);  // reaches past the mask on every side

  Image* fill = Plain(10, 60, 40, 20, 0xffffff);
  fill->filled = true;
  fill->fillAmount = 0.5f;

  auto* fitted = Box(canvas, 140, 60, 40, 20)->AddComponent<Image>();
  fitted->sprite = atlas->GetSprite("Blue");
  fitted->preserveAspect = true;

  Screenshot();
  ASSERT_TRUE(shot_);
  ASSERT_EQ(shot_->w, 200);
  ASSERT_EQ(shot_->h, 100);
  const struct {
    int x, y;
    Rgb expected;
    const char* what;
  } samples[] = {
      {5, 5, background, "background"},
      {20, 20, red, "sprite"},
      {50, 20, {0x10, 0x10, 0x8f}, "half-transparent sprite over the background"},
      {100, 35, {0, 255, 0}, "turned bar, along its new length"},
      {88, 50, background, "where the bar was before turning"},
      {145, 25, {255, 255, 0}, "inside the mask"},
      {125, 25, background, "outside the mask"},
      {145, 45, background, "above the mask"},
      {15, 70, {255, 255, 255}, "filled half"},
      {45, 70, background, "unfilled half"},
      {160, 70, blue, "sprite kept square"},
      {143, 70, background, "beside the square sprite"},
  };
  for (const auto& s : samples) {
    const Rgb got = At(s.x, s.y);
    EXPECT_TRUE(Near(got, s.expected)) << s.what << " at " << s.x << "," << s.y << ": " << got.r << " " << got.g << " "
                                       << got.b;
  }
}

TEST_F(RenderOffscreenTest, LabelsDrawTheirTextInTheirColourWhereTheirAlignmentSays) {
  app_tests::UseSystemCjkFont();
  Plain(0, 0, 200, 100, 0x000000);
  auto* left = Box(canvas, 0, 50, 200, 50)->AddComponent<Label>();
  left->text = "烤串 Hi";
  left->fontSize = 30;
  left->color = Color::Hex(0xff0000);
  left->alignment = TextAnchor::MiddleLeft;
  auto* right = Box(canvas, 0, 0, 200, 50)->AddComponent<Label>();
  right->text = "烤串 Hi";
  right->fontSize = 30;
  right->color = Color::Hex(0x0000ff);
  right->alignment = TextAnchor::LowerRight;

  Screenshot();
  ASSERT_TRUE(shot_);
  EXPECT_GT(CountDominant(0, 50, 100, 100, 0), 80);
  EXPECT_EQ(CountDominant(120, 50, 200, 100, 0), 0);
  EXPECT_GT(CountDominant(100, 0, 200, 50, 2), 80);
  EXPECT_EQ(CountDominant(0, 0, 80, 50, 2), 0);
  EXPECT_EQ(CountDominant(100, 46, 200, 50, 2), 0) << "lower alignment keeps the text at the bottom";
  FontLibrary::Get().Clear();
}

TEST_F(RenderOffscreenTest, NarrowLabelsWrapChineseBetweenCharacters) {
  app_tests::UseSystemCjkFont();
  auto offscreen = OffscreenRenderer::Create(200, 100);
  ASSERT_TRUE(offscreen);
  TextTextures texts(offscreen->ui().sdl());
  auto* label = Box(canvas, 0, 0, 70, 100)->AddComponent<Label>();
  label->text = "烤串好吃烤串好吃";  // no spaces at all
  label->fontSize = 30;
  const TextImage* wrapped = texts.Get(*label, 1.0f);
  ASSERT_TRUE(wrapped);
  const int wrappedHeight = wrapped->height;
  EXPECT_LE(wrapped->width, 70);
  label->wrap = false;
  const TextImage* single = texts.Get(*label, 1.0f);
  ASSERT_TRUE(single);
  EXPECT_GT(single->width, 200);
  EXPECT_GE(wrappedHeight, 3 * single->height) << "four lines of two characters";
  FontLibrary::Get().Clear();
}

// A big turned sprite far along a wide page (the stall background is 1080 x 1920 on a 3826-px page)
// shows its own texels only, in the software renderer of headless screenshots too.
TEST_F(RenderOffscreenTest, LargeTurnedSpritesOfWidePagesShowOnlyTheirOwnTexels) {
  canvas = app_tests::PixelCanvas(600, 600);
  // The sprite is the green far end of a wide red page.
  auto wide = PaintedAtlas(4000, 400, 0xff0000, {{{3600, 0, 400, 400}, 0x00ff00}}, {3600, 0, 400, 400});
  ASSERT_TRUE(wide);

  Plain(0, 0, 600, 600, 0x000000);
  for (float degrees : {10.0f, 180.0f}) {
    auto* image = Box(canvas, 100, 100, 400, 400)->AddComponent<Image>();
    image->sprite = wide->GetSprite("S");
    image->gameObject()->localRotation = degrees;
    Screenshot();
    ASSERT_TRUE(shot_);
    EXPECT_EQ(CountDominant(0, 0, 600, 600, 0), 0) << degrees << "°: texels from beside the sprite";
    EXPECT_GT(CountDominant(150, 150, 450, 450, 1), 300 * 300 - 10) << degrees << "°: the sprite's own green";
    SDL_FreeSurface(shot_);
    shot_ = nullptr;
    World::Get().Destroy(image->gameObject());
  }
}

TEST_F(RenderOffscreenTest, QuarterTurnedSpritesAreTurnedNotMirrored) {
  canvas = app_tests::PixelCanvas(200, 200);
  // A wide sprite whose upper half is red and lower half green.
  auto halves = PaintedAtlas(120, 60, 0x00ff00, {{{0, 0, 120, 30}, 0xff0000}}, {0, 0, 120, 60});
  ASSERT_TRUE(halves);

  struct Case {
    float degrees;
    int redX0, redX1;  // where the sprite's upper half ends up (canvas x)
  } cases[] = {{90, 70, 100}, {-90, 100, 130}};
  for (const Case& c : cases) {
    auto* image = Box(canvas, 40, 70, 120, 60)->AddComponent<Image>();
    image->sprite = halves->GetSprite("S");
    image->color = Color::Hex(0xfff4e0);             // a tint, as the tutorial's pointer has
    image->gameObject()->localRotation = c.degrees;  // counter-clockwise: the top turns left
    Screenshot();
    ASSERT_TRUE(shot_);
    EXPECT_GT(CountDominant(c.redX0 + 4, 45, c.redX1 - 4, 155, 0), 22 * 110 - 10) << c.degrees << "°";
    SDL_FreeSurface(shot_);
    shot_ = nullptr;
    World::Get().Destroy(image->gameObject());
  }
}

// Pages asked for ahead are decoded off the frame and uploaded between frames, before anything
// shows them; other pages wait until they are first drawn. Either way they draw the same.
TEST_F(RenderOffscreenTest, PagesAskedForAheadAreReadyBeforeTheyAreFirstDrawn) {
  auto ahead = PaintedAtlas(64, 32, 0xff0000, {}, {0, 0, 64, 32});
  auto later = PaintedAtlas(64, 32, 0x0000ff, {}, {0, 0, 64, 32});
  ASSERT_TRUE(ahead && later);
  AtlasPage::LoadAhead(ahead->page());
  auto offscreen = OffscreenRenderer::Create(200, 100);
  ASSERT_TRUE(offscreen);
  // Frames go on while the decode runs elsewhere; it is done within a few at most.
  for (int frame = 0; frame < 2000 && offscreen->ui().pageTextureCount() == 0; ++frame) {
    offscreen->DrawFrame();
    SDL_Delay(1);
  }
  EXPECT_EQ(offscreen->ui().pageTextureCount(), 1u) << "the page asked for ahead, and only that one";

  struct Case {
    std::shared_ptr<SpriteAtlas> atlas;
    Rgb expected;
  } cases[] = {{ahead, {255, 0, 0}}, {later, {0, 0, 255}}};
  for (const Case& c : cases) {
    auto* image = Box(canvas, 0, 0, 200, 100)->AddComponent<Image>();
    image->sprite = c.atlas->GetSprite("S");
    offscreen->DrawFrame();
    const Rgb got = PixelOf(*offscreen, 100, 50);
    EXPECT_TRUE(Near(got, c.expected)) << got.r << " " << got.g << " " << got.b;
    World::Get().Destroy(image->gameObject());
  }
  EXPECT_EQ(offscreen->ui().pageTextureCount(), 2u);
}

// A window draws a page it was not told about ahead once it is decoded, without stalling the
// frame that first shows it; it says so until then, so that a later frame is drawn.
TEST_F(RenderOffscreenTest, PagesDrawnWhenReadyArriveInALaterFrame) {
  auto late = PaintedAtlas(64, 32, 0x00ff00, {}, {0, 0, 64, 32});
  ASSERT_TRUE(late);
  auto offscreen = OffscreenRenderer::Create(200, 100);
  ASSERT_TRUE(offscreen);
  offscreen->ui().SetDrawPagesWhenReady(true);
  auto* image = Box(canvas, 0, 0, 200, 100)->AddComponent<Image>();
  image->sprite = late->GetSprite("S");
  offscreen->DrawFrame();
  for (int frame = 0; frame < 2000 && offscreen->ui().pagesPending(); ++frame) {
    SDL_Delay(1);
    offscreen->DrawFrame();
  }
  EXPECT_FALSE(offscreen->ui().pagesPending());
  EXPECT_TRUE(Near(PixelOf(*offscreen, 100, 50), {0, 255, 0})) << "the last frame drawn while it was pending shows it";
}
