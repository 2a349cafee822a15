// Tap to hurry: a tap that reaches no button, or a key bound to none, while the board shows a
// turn ends every running animation at once and shows the rest of the turn: the board stands
// exactly where it would have stood after waiting, and takes the next press at once.
#include "game/support/GameFixture.h"
#include "platform/ui/Key.h"

namespace {

using game::GameDiff_QX03;
namespace rules = game::rules;

class Hurry : public gametest::GameScene {
 protected:
  // A skewer for the first customer, then either waiting or hurrying; the game it ends on.
  static rules::Game ServeThen(const std::function<void()>& hurry) {
    platform::Random::Seed(5);
    platform::PlayerPrefs::DeleteAll();  // each run starts from the same best score
    hub()->OnStartGame(GameDiff_QX03::Diff02);
    Settle();
    Place({{1, 3}, {2, 3}, {3, 3}});
    EXPECT_TRUE(Press("Next"));
    hurry();
    return board()->shown;
  }
  static constexpr platform::Vec2 kBackdrop{540, 1880};  // the stall's sign: no button
};

TEST_F(Hurry, ATapOrAKeyShowsTheTurnToItsEndAtOnce) {
  const rules::Game waited = ServeThen([] { Settle(15); });
  ASSERT_EQ(waited.customers.playerCmpNum, 1);

  const std::pair<const char*, std::function<void()>> ways[] = {
      {"tap", [] { platform::EventSystem::Get().QueueTap(kBackdrop); }},
      {"key", [] { platform::EventSystem::Get().QueueKey(platform::Key::Unknown); }},
  };
  for (const auto& [what, input] : ways) {
    const rules::Game hurried = ServeThen([&input = input] {
      Frames(30);  // the completion effect is under way
      ASSERT_GT(hub()->moveItemNum, 0);
      input();
      Frames(1);
    });
    EXPECT_EQ(hub()->moveItemNum, 0) << what;
    EXPECT_EQ(hurried, waited) << what;
    EXPECT_EQ(hurried, board()->model) << what << ": the view has reached the model";
    EXPECT_FALSE(slot(0)->isTalking()) << what;
  }
}

TEST_F(Hurry, ButtonsStillRefuseDuringATurnAndNothingHurriesAtRest) {
  Start(GameDiff_QX03::Diff02);
  Place({{1, 3}, {2, 3}, {3, 3}});
  ASSERT_TRUE(Press("Next"));
  Frames(30);
  ASSERT_TRUE(Press("Next"));  // refused, as the board always refuses presses while it moves
  EXPECT_EQ(board()->shown.customers.playerCmpNum, 0);
  EXPECT_GE(hub()->moveItemNum, 1);
  Settle(15);
  const rules::Game rest = board()->shown;
  platform::EventSystem::Get().QueueTap(kBackdrop);
  Frames(1);
  EXPECT_EQ(board()->shown, rest);
}

}  // namespace
