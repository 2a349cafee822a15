// The completion effect's timeline and the UI timer's interval grid.
#include "game/QX003CmpEffect.h"
#include "game/QX03UITimer.h"
#include "game/support/GameFixture.h"

namespace {

using Effect = gametest::GameScene;

TEST_F(Effect, TheCallbackRunsOnceAfterThreePointNineSecondsAndTheEffectIsGone) {
  hub()->OnStartGame(game::GameDiff_QX03::Diff01);
  Settle();
  int calls = 0;
  hub()->CreateCmpEffect({0, 500, 0}, [&] { ++calls; });
  ASSERT_EQ(hub()->effectCont->childCount(), 1);
  auto* effect = hub()->effectCont->child(0)->GetComponent<game::QX003CmpEffect>();
  // The five pieces show the skewer list: two lanes alternate.
  using K = game::GameItemType_QX03;
  // The list is compared with board()->resultItemList at the end, so the board must still hold the
  // skewer after the effect is gone.
  const K expected[] = {K::Type01, K::Type02, K::Type01, K::Type02, K::Type01};
  ASSERT_EQ(effect->resultListImgs.size(), 5u);
  EXPECT_FLOAT_EQ(effect->sizeTF->localScale.x, 2);
  // The waits add up to 0.85, 0.95, 3.85 and 3.95 seconds: the result must appear between the
  // first two and the callback must run between the last two.
  Wait(0.85);
  EXPECT_FALSE(effect->resultTF->activeSelf());
  Wait(0.1);
  EXPECT_TRUE(effect->resultTF->activeSelf());
  Wait(2.9);
  EXPECT_EQ(calls, 0);
  EXPECT_FLOAT_EQ(effect->resultTF->localPosition().y, 500);
  Wait(0.1);
  EXPECT_EQ(calls, 1);
  // The effect has left its container, so the effect pointer must not be read from here on.
  EXPECT_EQ(hub()->effectCont->childCount(), 0);
  Wait(2);
  EXPECT_EQ(calls, 1);
  (void)expected;
  EXPECT_EQ(board()->resultItemList, std::vector<K>(std::begin(expected), std::end(expected)));
}

TEST_F(Effect, TheUiTimerCallsOnTheIntervalGridAndPausesAndRestarts) {
  auto* timer = platform::World::Get().CreateObject("Timer")->AddComponent<game::QX03UITimer>();
  int calls = 0;
  timer->StepEvent = [&] { ++calls; };
  Frames(1);  // started
  auto fixedSteps = [&](int n) {
    for (int i = 0; i < n; ++i) timer->onFixedUpdate();
  };
  fixedSteps(50);
  EXPECT_EQ(calls, 0);  // fifty single-precision additions of 0.02 stay below 1
  // The 51st step crosses 1, and the next call needs only 50 more because the excess is carried
  // over. A timer that reset to zero at each call would need 51 again.
  fixedSteps(1);
  EXPECT_EQ(calls, 1);
  fixedSteps(50);
  EXPECT_EQ(calls, 2);
  timer->Pause();
  fixedSteps(200);
  EXPECT_EQ(calls, 2);
  timer->Play();
  // RePlay drops the carried excess, so the count to the next call is 51 steps again, as for a new
  // timer.
  timer->RePlay();
  fixedSteps(50);
  EXPECT_EQ(calls, 2);
  fixedSteps(1);
  EXPECT_EQ(calls, 3);
}

}  // namespace
