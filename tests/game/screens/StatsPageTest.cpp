// The statistics page through the driver: opened from the difficulty selection in its place,
// showing what the games played counted, one difficulty at a time, in the game's language.
#include "ScreensFixture.h"
#include "game/QX03Manager.h"
#include "services/QX03UseDataManager.h"

namespace {

using screenstest::json;

class StatsPage : public screenstest::ScreensTest {
 protected:
  std::string Value(int row) { return TextAt("Canvas/StatsPanel/Card/Row" + std::to_string(row) + "/Value"); }
  std::string Caption(int row) { return TextAt("Canvas/StatsPanel/Card/Row" + std::to_string(row) + "/Caption"); }
};

TEST_F(StatsPage, ShowsWhatTheGamesCountedPerDifficulty) {
  services::QX03UseDataManager::SetData(services::QX03UseDataManager::HISTORIC_INDEX, 1);
  Run("press Start\nframes 1\npress Diff02\nframes 40");
  ServeOne();
  ServeOne();
  const int score = State()["score"];
  hub()->OnBackHomePage();  // as the home button does, without the chance of an ad
  Run("frames 1\npress Start\nframes 1\npress Stats\nframes 1");
  json s = State();
  EXPECT_EQ(s["panels"]["stats"], true);
  EXPECT_EQ(s["panels"]["chooseDiff"], false);  // the page takes the selection's place
  EXPECT_EQ(s["stats"]["shown"], 1);
  EXPECT_EQ(TextAt("Canvas/StatsPanel/Card/DiffTxt"), "Easy ");
  EXPECT_EQ(Value(0), "0");
  EXPECT_EQ(Value(6), "—");  // no average without a game

  Run("press StatsNext\nframes 1");
  s = State();
  EXPECT_EQ(s["stats"]["shown"], 2);
  const json normal = s["stats"]["diffs"][1];
  EXPECT_EQ(normal["played"], 1);
  EXPECT_EQ(normal["finished"], 0);
  EXPECT_EQ(normal["skewers"], 2);
  EXPECT_EQ(normal["served"], 2);
  EXPECT_EQ(normal["bestScore"], score);
  EXPECT_EQ(normal["averageScore"], score);
  EXPECT_EQ(normal["longestRun"], 1);
  EXPECT_EQ(TextAt("Canvas/StatsPanel/Card/DiffTxt"), "Normal");
  const char* shown[] = {"1", "0", "2", "2", "0"};
  for (int row = 0; row < 5; ++row) EXPECT_EQ(Value(row), shown[row]) << row;
  EXPECT_EQ(Value(5), std::to_string(score));
  EXPECT_EQ(Value(6), std::to_string(score));
  EXPECT_EQ(Value(7), "1");
  EXPECT_EQ(Caption(7), "Best streak");

  // Round the seven and back; close to the selection.
  Run("press StatsPrev\nframes 1\npress StatsPrev\nframes 1");
  EXPECT_EQ(State()["stats"]["shown"], 7);
  Run("press StatsClose\nframes 1");
  s = State();
  EXPECT_EQ(s["panels"]["stats"], false);
  EXPECT_EQ(s["panels"]["chooseDiff"], true);
}

TEST_F(StatsPage, SpeaksChinese) {
  lang = "zh-Hans";
  Launch();
  Run("press Start\nframes 1\npress Stats\nframes 1");
  EXPECT_EQ(TextAt("Canvas/StatsPanel/Card/Ribbon/TitleTxt"), "统计");
  EXPECT_EQ(Caption(0), "已玩局数");
  EXPECT_EQ(Caption(7), "最长连续成功");
  EXPECT_EQ(TextAt("Canvas/StatsPanel/Card/DiffTxt"), "简单模式");
}

}  // namespace
