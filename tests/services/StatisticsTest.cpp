// The statistics per difficulty: what counts, once, and how a damaged figure is read; resetting
// progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/support/GameFixture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/GameSettings.h"
#include "services/ProgressReset.h"
#include "services/QX03UseDataManager.h"
#include "services/Statistics.h"

namespace {

using services::QX03UseDataManager;
using services::Statistics;

class Stats : public gametest::CleanWorld {
 protected:
  void SetUp() override {
    CleanWorld::SetUp();
    Statistics::Clear();  // no game left open by an earlier test
  }
  // One game of `diff`: `served` customers served (each with its skewer), `lost` lost, and its end.
  static void Play(int diff, int served, int lost, int score, bool finished) {
    Statistics::GameStarted(diff);
    for (int i = 0; i < served; ++i) {
      Statistics::SkewerMade(diff);
      Statistics::CustomerServed(diff);
    }
    for (int i = 0; i < lost; ++i) Statistics::CustomerLost(diff);
    if (finished) Statistics::GameFinished(diff, score);
    Statistics::GameLeft(diff, score);  // leaving the result panel after a finished game counts nothing more
  }
};

TEST_F(Stats, EachGameCountsOnceAndTheRunIsOfGamesWithAServedCustomer) {
  Play(2, 2, 1, 90, true);   // run 1
  Play(2, 0, 3, 0, true);    // no customer served: the run starts again
  Play(2, 1, 0, 40, false);  // run 1
  Play(2, 3, 0, 130, true);  // run 2
  Play(2, 1, 0, 20, false);  // run 3 …
  Statistics::GameStarted(2);
  Statistics::CustomerServed(2);
  // … and 4 with a game saved before a close and continued after it: not a new game.
  Statistics::GameResumed(2, 1);
  Statistics::GameLeft(2, 60);
  QX03UseDataManager::SET_HISTORIC_SCORE(2, 130);

  platform::PlayerPrefs::Reload();  // kept in the preferences
  const services::DiffStatistics s = Statistics::Of(2);
  EXPECT_EQ(s.played, 6);
  EXPECT_EQ(s.finished, 3);
  EXPECT_EQ(s.skewers, 7);
  EXPECT_EQ(s.served, 8);
  EXPECT_EQ(s.lost, 4);
  EXPECT_EQ(s.bestScore, 130);
  EXPECT_EQ(s.endedGames, 6);
  EXPECT_EQ(s.averageScore, 57);  // 340 / 6, rounded
  EXPECT_EQ(s.longestRun, 4);

  // Another difficulty keeps figures of its own; one nobody played reads 0 with no average.
  Play(5, 1, 0, 10, false);
  EXPECT_EQ(Statistics::Of(5).played, 1);
  EXPECT_EQ(Statistics::Of(2).played, 6);
  EXPECT_EQ(Statistics::Of(7).played, 0);
  EXPECT_EQ(Statistics::Of(7).averageScore, 0);
  EXPECT_EQ(Statistics::Of(7).endedGames, 0);
}

TEST_F(Stats, AnEndWithoutAnOpenGameOrOfAnotherDifficultyCountsNothing) {
  Statistics::GameLeft(3, 50);
  Statistics::GameFinished(3, 50);
  Statistics::GameStarted(3);
  Statistics::GameFinished(4, 50);
  EXPECT_EQ(Statistics::Of(3).endedGames, 0);
  EXPECT_EQ(Statistics::Of(4).finished, 0);
  Statistics::SkewerMade(0);  // no such difficulty: nothing stored
  Statistics::GameStarted(8);
  EXPECT_FALSE(platform::PlayerPrefs::HasKey(Statistics::Key("played", 8)));
}

TEST_F(Stats, ADamagedFigureCountsFromZero) {
  const std::string key = Statistics::Key("skewers", 1);
  struct Damage {
    const char* what;
    void (*store)(const std::string& key);
  };
  const Damage damages[] = {
      {"text", [](const std::string& k) { platform::PlayerPrefs::SetString(k, "many"); }},
      {"negative", [](const std::string& k) { platform::PlayerPrefs::SetInt(k, -4); }},
      {"float", [](const std::string& k) { platform::PlayerPrefs::SetFloat(k, 2.5f); }},
  };
  for (const Damage& damage : damages) {
    damage.store(key);
    EXPECT_EQ(Statistics::Of(1).skewers, 0) << damage.what;
    Statistics::SkewerMade(1);
    EXPECT_EQ(Statistics::Of(1).skewers, 1) << damage.what;
  }
  // A file that is not a preference file at all is kept aside like any other, and counting
  // starts afresh.
  Play(1, 1, 0, 10, true);
  const std::string path = platform::PlayerPrefs::FilePath();
  std::ofstream(path, std::ios::trunc) << R"({"qx03_stats_played_Diff01": {"type": "int", "value": [3]}})";
  platform::PlayerPrefs::Reload();
  EXPECT_EQ(Statistics::Of(1).played, 0);
  bool keptAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
    keptAside |= entry.path().filename().string().rfind("prefs.json.broken-", 0) == 0;
  EXPECT_TRUE(keptAside);
  Play(1, 1, 0, 10, true);
  EXPECT_EQ(Statistics::Of(1).played, 1);
}

TEST_F(Stats, ResettingProgressClearsBestScoresUnlocksAndStatisticsOnly) {
  Play(4, 2, 0, 200, true);
  QX03UseDataManager::SET_HISTORIC_SCORE(4, 200);
  QX03UseDataManager::SetData(QX03UseDataManager::HISTORIC_INDEX, 99);
  QX03UseDataManager::SetData(QX03UseDataManager::SOUND_SWITCH, 0);
  services::GameSettings::SetLargeText(true);

  services::ResetProgress();
  platform::PlayerPrefs::Reload();
  EXPECT_EQ(Statistics::Of(4).played, 0);
  EXPECT_EQ(Statistics::Of(4).longestRun, 0);
  EXPECT_EQ(QX03UseDataManager::GET_HISTORIC_SCORE(4), 0);
  EXPECT_FALSE(platform::PlayerPrefs::HasKey(QX03UseDataManager::HISTORIC_INDEX));
  EXPECT_EQ(QX03UseDataManager::GetInt(QX03UseDataManager::SOUND_SWITCH, 1), 0);
  EXPECT_TRUE(services::GameSettings::LargeText());
}

}  // namespace
