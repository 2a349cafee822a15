// What the player sees of the board, read from the driver's `dump` rectangles: in seeded random
// games of every difficulty, on the reference screen and on a tall phone, every piece in play
// and its shadow lie inside the board window once the board has scrolled (or its marker does); the fail line stands
// at row gridNum of every board, on the end marker's grill bar on 30-row boards.
//
// The scroll brings the highest piece back to row 5 of the window, so a piece lagging more than
// five rows below the highest one sits below the window by that rule, whatever the window's
// height: a marker at the window's lower edge, in its lane, stands for it.
#include <algorithm>

#include "game/support/GameFixture.h"
#include "platform/driver/Driver.h"

namespace {

using game::GameDiff_QX03;
using json = nlohmann::json;

constexpr float kTolerance = 0.5f;

struct Screen {
  int w, h;
};

class BoardInView : public gametest::GameScene, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    GameScene::SetUp();
    platform::Screen::Set(GetParam().w, GetParam().h);  // the scene again, for its canvas scaler to decide
    platform::World::Get().LoadScene("MainQX03");
    Frames(1);
  }
  void TearDown() override {
    platform::Screen::Set(1080, 1920);
    GameScene::TearDown();
  }

  static json Dump(const std::string& path) {
    std::string error;
    json tree = platform::Driver::Dump(path, &error);
    EXPECT_TRUE(error.empty()) << error;
    return tree;
  }
  static platform::Rect RectOf(const json& node) {
    const auto r = node.at("rect").get<std::vector<float>>();
    return {r[0], r[1], r[2], r[3]};
  }
  static const json& Child(const json& node, const std::string& name) {
    for (auto& c : node["children"])
      if (c["name"] == name) return c;
    ADD_FAILURE() << "no child " << name << " under " << node["name"];
    static const json none = json::object();
    return none;
  }
  static bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
    return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
           inner.x + inner.w <= outer.x + outer.w + kTolerance && inner.y + inner.h <= outer.y + outer.h + kTolerance;
  }
  static const char* kView;
};
const char* BoardInView::kView = "Canvas/GamePanel/Board/BoardView";

// Every piece in play (below the fail row) and its shadow, as drawn.
TEST_P(BoardInView, EveryPieceAndShadowInPlayIsInsideTheWindowAfterTheScroll) {
  int totalBelow = 0;
  for (int diff = 1; diff <= 7; ++diff) {
    platform::Random::Seed(static_cast<std::uint64_t>(40 + diff));
    auto start = [&] {
      hub()->resultPanel->OnHide();
      hub()->OnStartGame(static_cast<GameDiff_QX03>(diff));
      if (hub()->novicePanel) hub()->novicePanel->OnHide();  // the tutorial would only allow its own presses
      Settle();
    };
    start();
    const json view = Dump(kView);  // the window itself does not move
    ASSERT_TRUE(view["shown"].get<bool>());
    const platform::Rect window = RectOf(view);
    float highest = 0;
    float lowestScroll = 0;
    int belowSeen = 0;
    for (int press = 0; press < 150; ++press) {
      if (hub()->messageBox->gameObject()->activeSelf()) {
        Press("MsgOK");  // a failed deal: deal anew
      } else {
        // Mostly Next, often a nudge of the highest piece (which climbs without making skewers).
        int top = 0;
        for (int lane = 1; lane < board()->lineNum; ++lane)
          if (board()->itemList[lane]->nowPos > board()->itemList[top]->nowPos) top = lane;
        const int roll = platform::Random::Range(0, 10);
        Press(roll < 5 ? std::string("Next") : "Arrow" + std::to_string(roll < 8 ? top : roll % board()->lineNum));
      }
      Settle();
      Frames(1);  // the markers follow the slide that ended in the last frame
      if (!board()->gameObject()->activeSelf() || hub()->resultPanel->gameObject()->activeSelf()) {
        start();  // a plain game ended: another one
        continue;
      }
      const json items = Dump(std::string(kView) + "/BoardOrigin/GameCont/ItemCont");
      ASSERT_EQ(items["children"].size(), board()->itemList.size());
      for (size_t lane = 0; lane < board()->itemList.size(); ++lane) {
        const auto* piece = board()->itemList[lane].get();
        if (piece->nowPos >= static_cast<float>(board()->gridNum)) continue;  // failed: the message is up
        const float floorRow = (game::QX03GamePanel::kHomeY - board()->GameCont->localPosition().y) / 136;
        if (piece->nowPos < floorRow - 0.01f) {  // below the scroll's floor: its marker stands for it
          const json marker = Dump(std::string(kView) + "/BelowMarker" + std::to_string(lane));
          EXPECT_TRUE(marker["shown"].get<bool>()) << "difficulty " << diff << " lane " << lane;
          EXPECT_TRUE(Inside(RectOf(marker), window)) << "difficulty " << diff << " lane " << lane;
          ++belowSeen;
          continue;
        }
        highest = std::max(highest, piece->nowPos);
        const json& node = items["children"][lane];
        for (const char* part : {"Img", "NextImg"}) {
          const json& drawn = Child(node, part);
          EXPECT_TRUE(drawn["shown"].get<bool>()) << "difficulty " << diff << " lane " << lane << " " << part;
          EXPECT_TRUE(Inside(RectOf(drawn), window))
              << "difficulty " << diff << " lane " << lane << " " << part << " on row " << piece->nowPos << " at "
              << drawn["rect"] << ", window " << view["rect"];
        }
      }
      lowestScroll = std::min(lowestScroll, board()->GameCont->localPosition().y);
      if (HasFailure()) return;
    }
    totalBelow += belowSeen;
    // The games climbed high enough to mean something: the 30-row boards reached their scroll cap.
    if (board()->gridNum == 30) {
      EXPECT_FLOAT_EQ(lowestScroll, -2704) << "difficulty " << diff;
    } else {
      EXPECT_GE(highest, 8) << "difficulty " << diff;
    }
  }
  EXPECT_GT(totalBelow, 0) << "no piece was ever left below the window: the markers went untested";
}

// The fail line lies on the bottom edge of row gridNum; on 30-row boards the end marker's grill
// bar lies on it too (its bar stands 10 units above the foot of its art); it is in the window
// at the scroll cap.
TEST_P(BoardInView, FailLineStandsAtRowGridNumOnEveryBoard) {
  for (GameDiff_QX03 diff : {GameDiff_QX03::Diff01, GameDiff_QX03::Diff02, GameDiff_QX03::Diff07}) {
    hub()->OnStartGame(diff);
    Settle();
    const int rows = board()->gridNum;
    // Scroll as far as the board goes (the 10-row board does not scroll at all).
    board()->itemList[0]->Init(game::GameItemType_QX03::Type01, {0, 136.0f * (rows - 1), 0});
    board()->itemList[0]->offsetY = 136.0f * (rows - 1) - 680;
    board()->OnMoveGrid();
    Settle();
    const json view = Dump(kView);
    const json& cont = Child(Child(view, "BoardOrigin"), "GameCont");
    const json& line = Child(cont, "FailLine");
    const json& top = Child(Child(cont, "ItemCont")["children"][0], "Img");
    const float scale = RectOf(top).h / 120;  // the piece art is 120 units tall
    const platform::Rect lineRect = RectOf(line);
    // Lane 0's piece stands on the last row in play: the line is half a row above its centre.
    EXPECT_NEAR(lineRect.y, RectOf(top).y + RectOf(top).h / 2 + 68 * scale, kTolerance) << rows << " rows";
    EXPECT_TRUE(line["shown"].get<bool>());
    EXPECT_TRUE(Inside(lineRect, RectOf(view))) << rows << " rows";
    if (rows == 30) {
      const json& marker = Child(Child(cont, "EndTF"), "EndImg1");
      EXPECT_NEAR(RectOf(marker).y + 10 * scale, lineRect.y, kTolerance);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardInView, ::testing::Values(Screen{1080, 1920}, Screen{1080, 2340}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
