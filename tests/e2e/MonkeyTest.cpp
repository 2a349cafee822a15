// Long random play: thousands of presses of every board button and dialog button at random
// moments, leaving and starting games of every difficulty. Nothing may crash, the count may
// never go below 0 and is back at 0 after every long enough pause, and best scores only rise.
#include <array>

#include "game/support/GameFixture.h"
#include "services/QX03UseDataManager.h"

namespace {

using game::GameDiff_QX03;

class Monkey : public gametest::GameScene, public ::testing::WithParamInterface<int> {
 protected:
  std::array<int, 8> best{};

  void CheckInvariants() {
    ASSERT_GE(hub()->moveItemNum, 0);
    for (int diff = 1; diff <= 7; ++diff) {
      const int now = services::QX03UseDataManager::GET_HISTORIC_SCORE(diff);
      ASSERT_GE(now, best[static_cast<size_t>(diff)]) << "best score of difficulty " << diff << " fell";
      best[static_cast<size_t>(diff)] = now;
    }
  }
  void RunChecked(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      CheckInvariants();
    }
  }
  static int Roll(int n) { return platform::Random::Range(0, n); }
  void StartRandomGame() {
    hub()->resultPanel->OnHide();  // as the result panel's own buttons do
    hub()->OnStartGame(static_cast<GameDiff_QX03>(1 + Roll(7)));
  }
};

TEST_P(Monkey, RandomPressesNeverJamTheBoard) {
  platform::Random::Seed(static_cast<std::uint64_t>(GetParam()));
  StartRandomGame();
  int presses = 0;
  for (int action = 0; action < 300; ++action) {
    const int r = Roll(100);
    const bool onBoard = board()->gameObject()->activeSelf() && !hub()->resultPanel->gameObject()->activeSelf();
    if (!onBoard || r < 3) {
      StartRandomGame();
    } else if (r < 45) {
      presses += Press("Next");
    } else if (r < 72) {
      presses += Press("Arrow" + std::to_string(Roll(5)));
    } else if (r < 75) {
      presses += Press("Home");
    } else if (r < 80) {
      presses += Press("Restart");
    } else if (r < 92) {
      // Dialog buttons, and the house-ad card's buttons when an ad covers the board.
      const char* dialog[] = {"MsgOK", "MsgEnter", "MsgCancel", "AdSkip", "AdClose"};
      presses += Press(dialog[Roll(5)]);
    } else if (r < 98) {
      hub()->OnBackChoosePanel();
    } else {
      RunChecked(510);  // a long pause: every animation has ended
      ASSERT_EQ(hub()->moveItemNum, 0) << "after action " << action;
    }
    CheckInvariants();
    RunChecked(Roll(4) == 0 ? Roll(120) : Roll(8));
  }
  RunChecked(510);
  EXPECT_EQ(hub()->moveItemNum, 0);
  EXPECT_GT(presses, 150);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Range(1, 13));

}  // namespace
