// The canvas scaler's match rule, the pulse and drift effects, and UIExtend.Interactable.
#include <gtest/gtest.h>

#include "game/screens/GameCanvasScaler.h"
#include "game/screens/InvitingPulse.h"
#include "game/screens/QX003ImageScale.h"
#include "game/screens/QX003ImageYOYO.h"
#include "game/screens/UIExtend.h"
#include "platform/ui/Button.h"
#include "support/WorldFixture.h"

using namespace platform;
using screens::GameCanvasScaler;

namespace {
class SmallEffectsTest : public testing_support::WorldTest {
 protected:
  SceneObject* MakeImageObject(bool withImage = true) {
    SceneObject* o = world().CreateObject("effect");
    if (withImage) o->AddComponent<Image>();
    return o;
  }
};

// Frames at 1/60 s; `seconds` is rounded to whole frames.
void RunFor(float seconds) {
  for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) World::Get().Frame(1.0 / 60.0);
}
}  // namespace

TEST_F(SmallEffectsTest, CanvasScalerMatchesHeightUnlessTheScreenIsNarrower) {
  struct Case {
    int w, h;
    float expected;
  };
  const Case cases[] = {
      {1080, 1920, 1}, {540, 960, 1},    // exactly the reference aspect keeps the height
      {1440, 1920, 1}, {2048, 1536, 1},  // wider screens match the height
      {1080, 2400, 0}, {1079, 1920, 0},  // narrower screens match the width
  };
  for (const Case& c : cases) {
    world().Reset();
    Screen::Set(c.w, c.h);
    SceneObject* root = world().CreateObject("Canvas");
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<GameCanvasScaler>();
    scaler->matchWidthOrHeight = 0.5f;
    Frames(1);
    EXPECT_EQ(scaler->matchWidthOrHeight, c.expected) << c.w << "x" << c.h;
  }
}

// A window resized while the game runs (or a phone turned) gets the rule again: the whole
// reference width stays on screen when it narrows, the whole height when it widens.
TEST_F(SmallEffectsTest, CanvasScalerAppliesItsRuleAgainWheneverTheScreenSizeChanges) {
  Screen::Set(1080, 1920);
  SceneObject* root = world().CreateObject("Canvas");
  auto* canvas = root->AddComponent<Canvas>();
  auto* scaler = root->AddComponent<GameCanvasScaler>();
  Frames(1);
  struct Case {
    int w, h;
    float match, scale;
  };
  const Case sizes[] = {
      {1080, 2400, 0, 1.0f},            // narrower: match the width
      {540, 1400, 0, 0.5f},             // a window shrunk while running
      {1440, 1920, 1, 1.0f},            // wider: match the height
      {1440, 1920, 1, 1.0f},            // the same size again changes nothing
      {390, 844, 0, 390.0f / 1080.0f},  // a phone's viewport
  };
  for (const Case& c : sizes) {
    Screen::Set(c.w, c.h);
    Frames(1);
    EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale) << c.w << "x" << c.h;
    const Vec2 size = root->sizeDelta;
    EXPECT_GE(size.x + 0.01f, 1080.0f) << "the reference width is cut off at " << c.w << "x" << c.h;
    EXPECT_GE(size.y + 0.01f, 1920.0f) << "the reference height is cut off at " << c.w << "x" << c.h;
  }
}

// The invitation plays for its seconds each time the object comes into view, then rests at
// size 1 with no tween left (the window has nothing to draw); leaving early still ends it.
TEST_F(SmallEffectsTest, InvitingPulsePlaysForAWhileOnEveryVisitThenRests) {
  SceneObject* o = MakeImageObject();
  auto* pulse = o->AddComponent<screens::QX003ImageScale>();
  auto* invitation = o->AddComponent<screens::InvitingPulse>();
  invitation->pulse = Ref<screens::QX003ImageScale>(pulse);
  const auto pulsing = [&] { return pulse->tweener.IsActive(); };

  Frames(1);
  RunFor(0.15f);
  EXPECT_GT(o->localScale.x, 1.05f);
  RunFor(invitation->seconds);
  EXPECT_FALSE(pulsing());
  EXPECT_EQ(o->localScale, Vec3::One());
  EXPECT_EQ(world().tweens().Count(), 0u);

  o->SetActive(false);
  RunFor(1);
  o->SetActive(true);
  RunFor(0.15f);
  EXPECT_TRUE(pulsing()) << "a new visit invites again";
  o->SetActive(false);  // left before the invitation ends
  RunFor(invitation->seconds);
  EXPECT_FALSE(pulsing());
  EXPECT_EQ(o->localScale, Vec3::One());
}

TEST_F(SmallEffectsTest, PulseGoesToEndSizeAndBackAndReplayRestartsMidPulse) {
  SceneObject* o = MakeImageObject();
  auto* pulse = o->AddComponent<screens::QX003ImageScale>();
  pulse->endSize = 1.5f;
  Frames(1);  // onStart starts the pulse; tweens advance in the same frame
  RunFor(0.3f - 1.0f / 60);
  EXPECT_NEAR(o->localScale.x, 1.5f, 1e-3);
  EXPECT_NEAR(o->localScale.z, 1.5f, 1e-3);
  RunFor(0.3f);
  EXPECT_NEAR(o->localScale.x, 1.0f, 1e-3);  // back and forth, without end
  RunFor(0.15f);
  const float midPulse = o->localScale.x;
  ASSERT_GT(midPulse, 1.05f);
  ASSERT_LT(midPulse, 1.5f);

  pulse->RePlay();  // from the current scale, a full 0.3 s to the end size
  RunFor(0.15f);
  EXPECT_LT(o->localScale.x, 1.5f - 1e-3);
  RunFor(0.15f);
  EXPECT_NEAR(o->localScale.x, 1.5f, 1e-3);
  RunFor(0.3f);
  EXPECT_NEAR(o->localScale.x, midPulse, 1e-3);  // the new pulse runs between mid-pulse and the end

  pulse->OnHide();
  EXPECT_EQ(o->localScale, Vec3::One());
  RunFor(0.2f);
  EXPECT_EQ(o->localScale, Vec3::One());
  EXPECT_FALSE(pulse->tweener.IsActive());
}

TEST_F(SmallEffectsTest, DriftMovesToEndPosAndBackAndHideReturnsToTheStart) {
  SceneObject* o = MakeImageObject();
  o->SetLocalPosition({10, 20, 0});
  auto* drift = o->AddComponent<screens::QX003ImageYOYO>();
  drift->endPos = {10, 83.5f, 0};
  Frames(1);
  EXPECT_EQ(drift->startPos, (Vec3{10, 20, 0}));
  RunFor(0.5f - 1.0f / 60);
  EXPECT_NEAR(o->localPosition().y, 83.5f, 1e-3);  // not snapped to whole units
  RunFor(0.25f);
  const float partWay = o->localPosition().y;
  EXPECT_GT(partWay, 20.0f);
  EXPECT_LT(partWay, 83.5f);
  RunFor(0.25f);
  EXPECT_NEAR(o->localPosition().y, 20.0f, 1e-3);

  RunFor(0.2f);
  drift->RePlay();
  const float restartedFrom = o->localPosition().y;
  RunFor(0.5f);
  EXPECT_NEAR(o->localPosition().y, 83.5f, 1e-3);
  RunFor(0.5f);
  EXPECT_NEAR(o->localPosition().y, restartedFrom, 1e-3);

  RunFor(0.1f);
  drift->OnHide();
  EXPECT_EQ(o->localPosition(), (Vec3{10, 20, 0}));
}

TEST_F(SmallEffectsTest, EffectsWithoutAnImageDoNothing) {
  SceneObject* o = MakeImageObject(false);
  o->SetLocalPosition({5, 5, 0});
  auto* pulse = o->AddComponent<screens::QX003ImageScale>();
  auto* drift = o->AddComponent<screens::QX003ImageYOYO>();
  drift->endPos = {100, 100, 0};
  RunFor(0.3f);
  EXPECT_EQ(o->localScale, Vec3::One());
  EXPECT_EQ(o->localPosition(), (Vec3{5, 5, 0}));
  EXPECT_FALSE(pulse->tweener.IsActive());
  pulse->OnHide();
  drift->OnHide();
  EXPECT_EQ(o->localPosition(), (Vec3{5, 5, 0}));
}

TEST_F(SmallEffectsTest, InteractableTintsEveryActiveGraphicAndGatesPresses) {
  SceneObject* canvas = world().CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  SceneObject* o = world().CreateObject("Btn", canvas);
  o->sizeDelta = {200, 200};
  auto* image = o->AddComponent<Image>();
  image->color = Color::Hex(0x336699);
  auto* button = o->AddComponent<Button>();
  button->id = "Btn";
  button->disabledColor = {0.5f, 0.5f, 0.5f, 0.4f};
  int clicks = 0;
  button->AddListener([&] { ++clicks; });
  auto* label = world().CreateObject("Text", o)->AddComponent<Label>();
  label->color = Color::Hex(0xff0000);
  SceneObject* hidden = world().CreateObject("Hidden", o);
  hidden->SetActive(false);
  auto* hiddenImage = hidden->AddComponent<Image>();
  hiddenImage->color = Color::Hex(0x00ff00);
  const Vec2 centre = EventSystem::CenterOf(*button);

  screens::UIExtend::Interactable(button, false);
  EXPECT_FALSE(button->interactable);
  EXPECT_EQ(image->color, button->disabledColor);
  EXPECT_EQ(label->color, button->disabledColor);
  EXPECT_EQ(hiddenImage->color, Color::Hex(0x00ff00));  // inactive descendants keep theirs
  EventSystem::Get().QueueTap(centre);
  Frames(1);
  EXPECT_EQ(clicks, 0);

  screens::UIExtend::Interactable(button, true);
  EXPECT_EQ(image->color, Color::White());
  EXPECT_EQ(label->color, Color::White());
  EventSystem::Get().QueueTap(centre);
  Frames(1);
  EXPECT_EQ(clicks, 1);
}
