// Tween behaviours the game relies on: eases, delays, loops, from-tweens, jumps, rotations,
// fades, kills and handles that stay harmless.
#include <gtest/gtest.h>

#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
// Gives each test a fresh world with one object to animate and a way to advance time in even
// steps.
class TweenTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    // Has to run first, since world() is used right after it.
    WorldTest::SetUp();
    obj = world().CreateObject("obj");
  }
  // Frames of 0.1 s so that progress is easy to read.
  void Step(int n) {
    for (int i = 0; i < n; ++i) world().Frame(0.1);
  }
  SceneObject* obj = nullptr;
};
constexpr float kTol = 1e-3f;
}  // namespace

// At half time the out-quad ease gives 1 - 0.5 * 0.5 = 0.75 and the in-quad ease 0.5 * 0.5 = 0.25.
// In-out back is symmetric, so it passes through 0.5.
TEST_F(TweenTest, EasesFollowTheirCurves) {
  struct Case {
    Ease ease;
    float atHalf;
  } cases[] = {{kDefaultEase, 0.75f}, {Ease::Linear, 0.5f}, {Ease::InOutBack, 0.5f}, {Ease::InQuad, 0.25f}};
  for (const Case& c : cases) {
    // Every case starts from the origin again, as the one before ended at 100.
    obj->SetLocalPosition({0, 0, 0});
    tween::MoveLocal(obj, {100, 0, 0}, 1.0f).SetEase(c.ease);
    Step(5);
    EXPECT_NEAR(obj->localPosition().x, 100 * c.atHalf, 0.01f) << static_cast<int>(c.ease);
    Step(5);
    EXPECT_NEAR(obj->localPosition().x, 100, kTol);
  }
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
  // In-out back overshoots (Penner, 1.70158) before settling.
  EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0.0f);
  EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1.0f);
}

TEST_F(TweenTest, CompletesOnceAndHandleStaysInert) {
  int done = 0;
  Tween t = tween::MoveLocal(obj, {10, 20, 0}, 0.5f).OnComplete([&] { ++done; });
  // Four frames make 0.4 s of 0.5 s, so the tween is still running; the fifth ends it.
  Step(4);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(t.IsActive());
  Step(1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(t.IsActive());
  t.Kill();  // harmless after the end
  Step(3);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(obj->localPosition().y, 20, kTol);
  // A handle that never belonged to a tween must accept the same calls.
  Tween none;
  none.Kill();
  EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItStandsWithoutCallback) {
  bool called = false;
  Tween t = tween::MoveLocal(obj, {100, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { called = true; });
  Step(3);
  t.Kill();
  // A second kill on the same handle must do nothing.
  t.Kill();
  Step(10);
  // Three frames of a linear second cover 30 of 100, and the object stays there for the ten frames
  // after the kill.
  EXPECT_NEAR(obj->localPosition().x, 30, kTol);
  EXPECT_FALSE(called);
}

TEST_F(TweenTest, ToTweenReadsStartWhenDelayIsOverAndDelayIsConsumedOnce) {
  tween::MoveLocal(obj, {100, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2);
  Step(3);
  obj->SetLocalPosition({50, 0, 0});  // moved during the delay: the tween starts from here
  Step(2);                            // delay over
  Step(5);
  // Half of the way from 50 to 100. Had the start been read at creation, this would be 50.
  EXPECT_NEAR(obj->localPosition().x, 75, kTol);
  Step(5);  // second loop restarts at once, with no second delay
  Step(5);
  // The first loop ended at 100 and the second is half done from the same start of 50. A repeated
  // delay would not let it get this far.
  EXPECT_NEAR(obj->localPosition().x, 75, kTol);
}

// From swaps the ends: the given 0 becomes the start and the scale the object had, 2, becomes the
// goal.
TEST_F(TweenTest, FromTweenPutsItsStartAtCreation) {
  obj->localScale = {2, 2, 2};
  int done = 0;
  tween::ScaleTo(obj, 0.0f, 1.0f).From().SetDelay(1.0f).OnComplete([&] { ++done; });
  EXPECT_NEAR(obj->localScale.x, 0, kTol);  // before any frame, before the delay
  // Ten frames only use up the delay of one second, so the scale is still at its start.
  Step(10);
  EXPECT_NEAR(obj->localScale.x, 0, kTol);
  Step(10);
  EXPECT_NEAR(obj->localScale.x, 2, kTol);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  int done = 0;
  tween::MoveLocal(obj, {100, 0, 0}, 1.0f).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++done; });
  Step(13);  // second loop, 0.3 in: the same eased curve backwards in time
  // Out-quad at 0.7 is 1 - 0.3 * 0.3 = 0.91, so x is 91. Easing the way back as a new run would
  // give 49 instead.
  EXPECT_NEAR(obj->localPosition().x, 100 * Evaluate(kDefaultEase, 0.7f), 0.01f);
  Step(7);
  EXPECT_NEAR(obj->localPosition().x, 0, 0.01f);
  // Two of three loops are over; the callback waits for the last one.
  EXPECT_EQ(done, 0);
  Step(10);
  EXPECT_NEAR(obj->localPosition().x, 100, kTol);
  EXPECT_EQ(done, 1);

  SceneObject* other = world().CreateObject("other");
  tween::MoveLocal(other, {0, 10, 0}, 1.0f).SetLoops(2, LoopType::Restart).SetEase(Ease::Linear);
  Step(12);
  // The second loop begins again at 0 and is 0.2 in, so y is 2 of 10.
  EXPECT_NEAR(other->localPosition().y, 2, kTol);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  bool called = false;
  Tween t = tween::ScaleTo(obj, 1.2f, 0.3f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { called = true; });
  // Ten seconds hold more than 33 loops of 0.3 s. Where the last one stands doesn't matter, so
  // only the bounds of the scale are checked.
  Step(100);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(called);
  EXPECT_GE(obj->localScale.x, 1.0f - kTol);
  EXPECT_LE(obj->localScale.x, 1.2f + kTol);
}

TEST_F(TweenTest, ScaleUniformAndPerAxis) {
  tween::ScaleTo(obj, Vec3{2, 3, 1}, 0.2f);
  Step(2);
  // Compared exactly: a finished tween must land on its goal without a rounding rest.
  EXPECT_EQ(obj->localScale, (Vec3{2, 3, 1}));
  tween::ScaleTo(obj, 0.5f, 0.2f);
  Step(2);
  EXPECT_EQ(obj->localScale, (Vec3{0.5f, 0.5f, 0.5f}));
}

TEST_F(TweenTest, JumpAddsHopsOnTopOfTheEasedPath) {
  tween::JumpLocal(obj, {100, 0, 0}, 50, 2, 1.0f).SetEase(Ease::Linear);
  Step(3);  // p = 0.3: inside the first hop at u = 0.6
  EXPECT_NEAR(obj->localPosition().x, 30, kTol);
  // Two hops share the path, so u = 2 * 0.3 = 0.6, and the arc 4u(1 - u) of the height 50 gives
  // 48.
  EXPECT_NEAR(obj->localPosition().y, 50 * 4 * 0.6f * 0.4f, 0.01f);
  Step(2);  // p = 0.5: between hops, on the ground
  EXPECT_NEAR(obj->localPosition().y, 0, 0.01f);
  Step(5);
  EXPECT_EQ(obj->localPosition(), (Vec3{100, 0, 0}));
}

// From 0 to 270 the short way is -90, so half is -45. From 350 to 10 it is +20, so half is 360:
// the angle runs on and isn't wrapped back to 0. A full value of -720 keeps both turns.
TEST_F(TweenTest, RotateShortestWayOrFullValue) {
  struct Case {
    float from, to;
    RotateMode mode;
    float half;  // value at half time with a linear ease
  } cases[] = {
      {0, 180, RotateMode::Shortest, 90},
      {0, 270, RotateMode::Shortest, -45},
      {0, -720, RotateMode::FullValue, -360},
      {350, 10, RotateMode::Shortest, 360},
  };
  for (const Case& c : cases) {
    obj->localRotation = c.from;
    tween::RotateLocal(obj, c.to, 1.0f, c.mode).SetEase(Ease::Linear);
    Step(5);
    EXPECT_NEAR(obj->localRotation, c.half, 0.01f) << c.from << "→" << c.to;
    Step(5);
  }
}

TEST_F(TweenTest, FadeAndColourChangeGraphics) {
  auto* img = obj->AddComponent<Image>();
  // The tween is put on the graphic, not the object, which later carries an image and a label with
  // separate colours.
  tween::Fade(img, 0.0f, 0.4f).SetEase(Ease::Linear);
  Step(2);
  EXPECT_NEAR(img->color.a, 0.5f, kTol);
  Step(2);
  EXPECT_NEAR(img->color.a, 0.0f, kTol);
  auto* label = obj->AddComponent<Label>();
  tween::ColorTo(label, {1, 0, 0, 1}, 0.2f);
  Step(2);
  EXPECT_EQ(label->color, (Color{1, 0, 0, 1}));
  // A from-tween fade starts invisible at once.
  tween::Fade(label, 0.0f, 0.2f).From();
  EXPECT_NEAR(label->color.a, 0.0f, kTol);
}

TEST_F(TweenTest, TimerRunsItsCallback) {
  int fired = 0;
  // A timer may have no target, so no object's end can stop it.
  tween::Timer(nullptr, 0.3f).OnComplete([&] { ++fired; });
  Step(2);
  EXPECT_EQ(fired, 0);
  Step(1);
  EXPECT_EQ(fired, 1);
}

TEST_F(TweenTest, DestroyedTargetsTweensNeverFire) {
  bool called = false;
  tween::MoveLocal(obj, {100, 0, 0}, 0.3f).OnComplete([&] { called = true; });
  tween::Timer(obj, 0.3f).OnComplete([&] { called = true; });
  // One frame in, both tweens are under way when their target goes.
  Step(1);
  world().Destroy(obj);
  Step(10);
  EXPECT_FALSE(called);
  // They must be gone from the world's list, not merely silent.
  EXPECT_EQ(world().tweens().Count(), 0u);
}
