// The game's chances, pinned: when a waiting customer calls the next one, and how often leaving
// the board or the result panel asks for an ad. Counts over fixed seeds of the game's generator,
// so a change of a threshold or of a range shows here.
#include <vector>

#include "game/support/GameFixture.h"
#include "rules/Customer.h"

namespace {

using game::GameDiff_QX03;

TEST(CustomerChance, ACustomerCallsTheNextOneOnTwoDrawsInItsPatience) {
  for (int patience : {1, 2, 5, 10, 19}) {
    int calls = 0;
    for (int value = 0; value < patience; ++value) {
      const game::rules::Draw draw = [&](int a, int b) {
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, patience);
        return value;
      };
      calls += game::rules::CallsNext(patience, draw) ? 1 : 0;
    }
    EXPECT_EQ(calls, patience == 1 ? 1 : 2) << "patience " << patience;
  }
}

TEST(CustomerChance, SeededGamesCallAsOften) {
  const std::vector<std::pair<int, int>> patienceAndCalls = {{19, 101}, {10, 168}, {4, 478}};
  for (auto [patience, expected] : patienceAndCalls) {
    platform::Random::Seed(2024);
    int calls = 0;
    for (int i = 0; i < 1000; ++i)
      calls += game::rules::CallsNext(patience, [](int a, int b) { return platform::Random::Range(a, b); }) ? 1 : 0;
    EXPECT_EQ(calls, expected) << "patience " << patience;
  }
}

class AdChance : public gametest::GameScene {
 protected:
  void SetUp() override {
    GameScene::SetUp();
    game::QX03Manager::SetAdRequest([this] { ++requests; });
  }
  // How many of 1000 presses of a way off the board (from a fresh seed) ask for an ad.
  template <class Leave>
  int RequestsOver1000(Leave leave) {
    requests = 0;
    platform::Random::Seed(7);
    for (int i = 0; i < 1000; ++i) leave();
    return requests;
  }
  int requests = 0;
};

TEST_F(AdChance, LeavingTheBoardAsksForAnAdOnDrawsAbove80) {
  Start(GameDiff_QX03::Diff02);
  EXPECT_EQ(RequestsOver1000([] { board()->OnHomeBtnEvent(); }), 187);
}

TEST_F(AdChance, TheResultPanelsWaysOnAskAbove40And30) {
  auto* result = hub()->resultPanel.get();
  EXPECT_EQ(RequestsOver1000([result] { result->OnRefreshBtnEvent(); }), 562);
  EXPECT_EQ(RequestsOver1000([result] { result->OnNextBtnEvent(); }), 680);
  EXPECT_EQ(RequestsOver1000([result] { result->OnCloseBtnEvent(); }), 568);
}

}  // namespace
