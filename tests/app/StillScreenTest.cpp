// The window's frame step on SDL's dummy video driver: a still picture is drawn once and then
// neither drawn nor presented until something a player would see changes, while the world's
// frames (and so game time) go on; a still screen may sleep until its next timer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <limits>

#include "app/GameWindow.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "support/SdlTestSupport.h"

using namespace platform;

namespace {
// Steps a real GameWindow over a small scene, one coloured box and one label, and checks when it
// draws and how long it may sleep. The tests change a component, the window or the scheduler, step
// through DrawnOf, and then read the drawn-frame count or SecondsUntilNextStep. SetUp opens the
// window before it builds the scene.
class StillScreenTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_TRUE(window_.Open(app::Options{}));
    SceneObject* canvas = app_tests::PixelCanvas(540, 960);
    box_ = app_tests::Box(canvas, 100, 100, 200, 200);
    box_->AddComponent<Image>()->color = Color::Hex(0x336699);
    label_ = app_tests::Box(canvas, 100, 400, 300, 80)->AddComponent<Label>();
    label_->text = "Next";
  }
  // Steps the window `n` times; how many of them drew.
  int DrawnOf(int n) {
    // The window's count is a running total, so only the difference belongs to these steps.
    const long before = window_.drawnFrames();
    for (int i = 0; i < n; ++i) EXPECT_TRUE(window_.Step().ran);
    return int(window_.drawnFrames() - before);
  }
  app::GameWindow window_;
  SceneObject* box_ = nullptr;
  Label* label_ = nullptr;
};
}  // namespace

TEST_F(StillScreenTest, DrawsOnlyFramesThatChangeThePicture) {
  EXPECT_EQ(DrawnOf(5), 1) << "the first frame draws, the still ones after it do not";
  const long framesBefore = Time::frameCount();

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes pile up on the same objects, so hiding the box comes after the changes made to it,
  // which could not be seen on a hidden box.
  const Change changes[] = {
      {"text", [&] { label_->text = "Home"; }},
      {"colour", [&] { box_->GetComponent<Image>()->color.a = 0.5f; }},
      {"position", [&] { box_->anchoredPosition.x += 1; }},
      {"size", [&] { box_->sizeDelta.y -= 10; }},
      {"fill", [&] { box_->GetComponent<Image>()->fillAmount = 0.25f; }},
      {"shown", [&] { box_->SetActive(false); }},
      {"window size", [&] { SDL_SetWindowSize(window_.sdl(), 400, 800); }},
  };
  for (const Change& change : changes) {
    change.apply();
    // Of the three steps one draws the change and two must find nothing new; 0 would mean a missed
    // change, 3 a picture that never settles.
    EXPECT_EQ(DrawnOf(3), 1) << "a change of " << change.what << " is drawn once";
  }
  EXPECT_EQ(Time::frameCount() - framesBefore, 3 * long(std::size(changes))) << "every step ran the world's frame";

  // The tween lasts half a second, so four steps made back to back fall inside it.
  tween::MoveLocal(label_->gameObject(), {300, 300, 0}, 0.5f);
  EXPECT_EQ(DrawnOf(4), 4) << "a running tween draws every frame";
}

TEST_F(StillScreenTest, AStillScreenSleepsUntilItsNextTimerOrAnEvent) {
  // Gets the first picture drawn, so that nothing is left waiting when the sleep time is read.
  DrawnOf(3);
  EXPECT_EQ(window_.SecondsUntilNextStep(), std::numeric_limits<double>::infinity())
      << "nothing due: only an event wakes the window";

  const double before = Time::timeAsDouble();
  // Real time has to pass here: the single step after it must move game time on by about 0.35
  // seconds, with 10 ms of slack for the clocks.
  SDL_Delay(350);
  DrawnOf(1);
  EXPECT_GE(Time::timeAsDouble() - before, 0.34) << "the step after a long sleep runs the game time that passed";

  auto timer = tween::Timer(box_, 0.5f);
  EXPECT_NEAR(window_.SecondsUntilNextStep(), 0.5, 0.02) << "a timer changes nothing before it ends";
  timer.Kill();
  world().RequestFrameWithin(0.2);
  EXPECT_NEAR(window_.SecondsUntilNextStep(), 0.2, 0.02) << "a component asked for a frame";
  DrawnOf(1);

  class Owner : public Behaviour<Owner> {};
  auto* owner = box_->AddComponent<Owner>();
  // The accepted range is 0.02 to 0.06 seconds, which leaves out a plain 60 Hz wait of about
  // 0.017, so the answer has to come from the delayed call.
  world().scheduler().Invoke(owner, 0.04f, [] {});
  DrawnOf(1);
  EXPECT_NEAR(window_.SecondsUntilNextStep(), 0.04, 0.02) << "it wakes for a delayed call";

  // A call with no delay is due at once, yet the wait must stay above zero or the loop would spin.
  world().scheduler().Invoke(owner, 0.0f, [] {});
  EXPECT_GT(window_.SecondsUntilNextStep(), 0.0) << "never faster than 60 steps a second";
}
