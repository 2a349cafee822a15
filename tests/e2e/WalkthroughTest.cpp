// The Easy game from its opening deal to the result panel, played through the automation
// driver's commands and read back from its `state` answer.
#include <sstream>

#include "game/support/GameFixture.h"
#include "platform/driver/Driver.h"

namespace {

using json = nlohmann::json;

class Walkthrough : public gametest::DrivenGameScene {
 protected:
  static std::vector<std::pair<int, float>> PiecesOf(const json& s) {
    std::vector<std::pair<int, float>> pieces;
    for (auto& item : s["board"]["items"])
      pieces.emplace_back(item["itemType"].get<int>(), item["nowPos"].get<float>());
    return pieces;
  }
};

using Pieces = std::vector<std::pair<int, float>>;

TEST_F(Walkthrough, EasyGameFromTheOpeningDealToTheResultPanel) {
  hub()->OnStartGame(game::GameDiff_QX03::Diff01);
  Run("frames 40");
  json s = State();
  EXPECT_EQ(s["nowDiff"], 1);
  EXPECT_EQ(s["board"]["lineNum"], 2);
  EXPECT_EQ(s["board"]["gridNum"], 10);
  EXPECT_EQ(s["board"]["maxPlayerNum"], 2);
  EXPECT_EQ(PiecesOf(s), (Pieces{{1, 0}, {2, 1}}));
  EXPECT_EQ(s["players"][0]["id"], 0);
  EXPECT_EQ(s["players"][0]["nowHp"], 25);
  EXPECT_EQ(s["players"][0]["isSelf"], true);
  EXPECT_TRUE(s["players"][1].is_null());
  EXPECT_EQ(s["panels"]["game"], true);
  EXPECT_EQ(s["panels"]["novice"], true);
  EXPECT_EQ(s["isClick"], true);

  // Four presses of Next: both pieces reach row 4 on the fourth and make the first skewer.
  const Pieces after[] = {{{1, 0}, {2, 1}}, {{1, 2}, {2, 1}}, {{1, 2}, {2, 4}}};
  for (const Pieces& expected : after) {
    Run("press Next");
    Run("wait 0.3");
    EXPECT_EQ(PiecesOf(State()), expected);
  }
  Run("press Next");
  s = State();
  EXPECT_EQ(PiecesOf(s), (Pieces{{1, 4}, {2, 4}}));
  EXPECT_EQ(s["score"], 225);
  EXPECT_EQ(s["prefs"]["qx03_historic_score_Diff01"], 225);
  EXPECT_EQ(s["players"][0]["nowHp"], 21);
  EXPECT_EQ(s["isClick"], false);

  // Next during the show only clicks.
  Run("press Next");
  EXPECT_EQ(State()["players"][0]["nowHp"], 21);
  Run("wait 4");
  s = State();
  EXPECT_FALSE(s["players"][0]["dialog"].is_null());  // the served customer's remark
  Run("wait 3.7");                                    // the remark, then the board slides home under the new deal

  // The second deal: kind 1 on row 0, kind 2 on row 4, and the next customer served at once.
  s = State();
  EXPECT_EQ(s["board"]["playerCmpNum"], 1);
  EXPECT_EQ(PiecesOf(s), (Pieces{{1, 0}, {2, 4}}));
  EXPECT_EQ(s["players"][0]["id"], 1);
  EXPECT_EQ(s["players"][0]["isSelf"], true);
  EXPECT_EQ(s["isClick"], true);

  // Two nudges of lane 0: the second, at countdown 1, climbs three rows to row 4.
  Run("press Arrow0");
  Run("wait 0.3");
  EXPECT_EQ(PiecesOf(State()), (Pieces{{1, 1}, {2, 4}}));
  Run("press Arrow0");
  s = State();
  EXPECT_EQ(PiecesOf(s), (Pieces{{1, 4}, {2, 4}}));
  EXPECT_EQ(s["score"], 450);

  Run("wait 7.5");
  s = State();
  EXPECT_EQ(s["panels"]["result"], true);
  EXPECT_EQ(s["result"]["scoreText"], "+ 450");
  EXPECT_EQ(s["prefs"]["qx03_historic_index"], 1);
  EXPECT_EQ(s["prefs"]["qx03_historic_score_Diff01"], 450);
  EXPECT_EQ(s["moveItemNum"], 0);
  EXPECT_EQ(s["board"]["playerNum"], 2);
}

}  // namespace
