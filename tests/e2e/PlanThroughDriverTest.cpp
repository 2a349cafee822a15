// The solver's shortest plan, played press by press through the automation driver, makes the
// skewer on its last press and not before, on the board the driver reports.
#include <sstream>

#include "game/support/GameFixture.h"
#include "platform/driver/Driver.h"
#include "rules/Solver.h"

namespace {

using json = nlohmann::json;
using namespace game::rules;

class PlanThroughDriver : public gametest::DrivenGameScene, public ::testing::WithParamInterface<int> {
 protected:
  void PressAndSettle(const std::string& button) {
    Run("press " + button);
    while (!State()["isClick"].get<bool>()) Run("frames 1");
  }
  // The board and the served customer's patience as the driver shows them.
  static Board BoardOf(const json& s) {
    Board board{s["board"]["gridNum"].get<int>(), {}, {}};
    for (const auto& item : s["board"]["items"])
      board.lanes.push_back({item["itemType"].get<int>(), item["nowPos"].get<int>(), item["nowStep"].get<int>()});
    return board;
  }
  static int PatienceOf(const json& s) {
    for (const auto& p : s["players"])
      if (!p.is_null() && p["isSelf"].get<bool>()) return p["nowHp"].get<int>();
    return kNoLimit;
  }
  static std::string ButtonOf(game::rules::Press press) {
    return press.lane == game::rules::Press::kNext ? "Next" : "Arrow" + std::to_string(press.lane);
  }
};

TEST_P(PlanThroughDriver, TheShortestPlanMakesTheSkewerInExactlyItsPresses) {
  platform::Random::Seed(static_cast<std::uint64_t>(GetParam()));
  hub()->OnStartGame(static_cast<game::GameDiff_QX03>(2 + GetParam() % 6));
  Run("frames 40");
  json s = State();
  std::optional<Plan> plan = Solve(BoardOf(s), PatienceOf(s));
  // A deal without a way to a skewer: step on until the next deal offers one.
  for (int tries = 0; !plan && tries < 60; ++tries) {
    PressAndSettle("Next");
    if (State()["panels"]["messageBox"].get<bool>()) Run("press MsgOK");
    Run("wait 8");
    s = State();
    plan = Solve(BoardOf(s), PatienceOf(s));
  }
  ASSERT_TRUE(plan.has_value()) << "no deal with a plan";
  // The driver reports the same plan, by button name.
  json names = json::array();
  for (auto press : *plan) names.push_back(ButtonOf(press));
  EXPECT_EQ(s["hint"]["plan"], names);
  Board expected = BoardOf(s);
  const int score = s["score"].get<int>();
  for (size_t i = 0; i + 1 < plan->size(); ++i) {
    PressAndSettle(ButtonOf((*plan)[i]));
    Apply(expected, (*plan)[i]);
    s = State();
    ASSERT_EQ(BoardOf(s), expected) << "press " << i;
    ASSERT_EQ(s["score"].get<int>(), score) << "a skewer before the plan's last press";
  }
  Run("press " + ButtonOf(plan->back()));
  EXPECT_GT(State()["score"].get<int>(), score) << "no skewer on the plan's last press";
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlanThroughDriver, ::testing::Range(1, 9));

}  // namespace
