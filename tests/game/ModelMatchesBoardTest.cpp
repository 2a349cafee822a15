// The model of the game against the board in the real scene: seeded games of every difficulty,
// each press made on the board and given to rules::Play from the board as it stood. Once the
// board is at rest again it must hold exactly the game the model decided, random state
// included, so the model reproduces every rule the scene plays by.
#include "game/QX03GameHint.h"
#include "game/QX03NPCManager.h"
#include "game/support/GameFixture.h"
#include "rules/Game.h"
#include "services/QX03UseDataManager.h"

namespace {

using game::GameDiff_QX03;
namespace rules = game::rules;

class ModelMatchesBoard : public gametest::GameScene, public ::testing::WithParamInterface<int> {
 protected:
  static rules::Game FromBoard() {
    const game::QX03GamePanel& b = *board();
    rules::Game g;
    g.nowDiff = static_cast<int>(b.nowDiff);
    g.lineNum = b.lineNum;
    // The board as the pieces on screen show it.
    g.board.rows = b.gridNum;
    for (const auto& item : b.itemList) g.board.lanes.push_back(item->lane);
    for (auto kind : b.resultItemList) g.board.skewer.push_back(static_cast<int>(kind));
    rules::Customers& c = g.customers;
    for (const auto& slot : b.playerItems) {
      if (slot->data)
        c.slots.push_back(slot->data->Rules(slot->isCreateNewPlay));
      else
        c.slots.push_back(std::nullopt);
    }
    c.nowPlayerId = b.nowPlayerId;
    c.playerId = b.playerId;
    c.maxPlayerNum = b.maxPlayerNum;
    c.playerNum = b.playerNum;
    c.playerCmpNum = b.playerCmpNum;
    c.createPlayerNum = b.createPlayerNum;
    g.score = hub()->score;
    g.bestBefore = hub()->bestBeforeGame();
    g.hintsLeft = b.hint->hintsLeft;
    const screens::QX03NovicePanel& novice = *hub()->novicePanel.get();
    g.tutorial = rules::Tutorial{novice.gameObject()->activeSelf(), novice.index, novice.step};
    g.random = platform::Random::State();
    g.over = hub()->resultPanel->gameObject()->activeSelf();
    return g;
  }
  static rules::Remarks Remarks() {
    return [](int face, int mood) { return game::QX03NPCManager::Instance()->RemarkCount(face, mood); };
  }
};

TEST_P(ModelMatchesBoard, EveryPressEndsWhereTheModelSaid) {
  const int diff = 1 + GetParam() % 7;
  platform::Random::Seed(static_cast<std::uint64_t>(100 + GetParam()));
  Start(static_cast<GameDiff_QX03>(diff));
  rules::Game model = FromBoard();
  model.unlockIndex = 0;
  ASSERT_EQ(rules::Invalid(model), "") << "a new game";
  std::mt19937 choice(static_cast<unsigned>(GetParam()));
  int skewers = 0, deals = 0;
  for (int press = 0; press < 150 && !model.over; ++press) {
    rules::Turn turn;
    if (rules::DealFailed(model)) {
      turn = rules::DealAfterFailure(model);
      ASSERT_TRUE(box()->gameObject()->activeSelf()) << "press " << press << ": the notice of a failed deal";
      ASSERT_TRUE(Press("MsgOK"));
      ++deals;
    } else {
      // Mostly the hint's plan, so games reach skewers, customers leave and games end.
      const auto plan = rules::HintPlan(model);
      const bool follow = plan && choice() % (GetParam() % 2 == 1 ? 3 : 5) > 1;
      const int lane = follow ? plan->front().lane : static_cast<int>(choice() % (model.lineNum + 1)) - 1;
      turn = rules::Play(model, rules::Press{lane}, Remarks());
      ASSERT_TRUE(turn.accepted);
      ASSERT_TRUE(Press(lane < 0 ? "Next" : "Arrow" + std::to_string(lane)));
    }
    Settle(15);
    ASSERT_EQ(hub()->moveItemNum, 0);
    const rules::Game expected = turn.result();
    for (const auto& stage : turn.stages)
      for (const auto& event : stage.events) skewers += event.kind == rules::Event::Kind::Skewer;
    rules::Game seen = FromBoard();
    seen.unlockIndex = expected.unlockIndex;
    seen.gone = expected.gone;  // a record of the game, not something the board shows
    if (expected.over) {
      // Under the result panel the board stands as the last customer left it.
      EXPECT_TRUE(seen.over) << "press " << press;
      EXPECT_EQ(seen.score, expected.score);
      EXPECT_EQ(seen.customers.playerNum, expected.customers.playerNum);
      EXPECT_EQ(seen.customers.playerCmpNum, expected.customers.playerCmpNum);
      EXPECT_EQ(seen.random, expected.random);
      model = expected;
      break;
    }
    ASSERT_EQ(seen, expected) << "press " << press << " of difficulty " << diff;
    ASSERT_EQ(rules::Invalid(seen), "") << "press " << press;
    model = expected;
  }
  RecordProperty("skewers", skewers);
  RecordProperty("failedDeals", deals);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ModelMatchesBoard, ::testing::Range(0, 21));

}  // namespace
