/*
 * Checks the typed wrapper over the preference store: defaults, best-score keys, the sound switch
 * and adding to a value. Each test starts from an empty store and compares what the wrapper
 * returns with what the platform's preferences hold.
 */
#include <gtest/gtest.h>

#include "game/support/GameFixture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/QX03SoundManager.h"
#include "services/QX03UseDataManager.h"

namespace {

using services::QX03UseDataManager;
using UseData = gametest::CleanWorld;

TEST_F(UseData, EmptyStoreReadsTheDefaultsAndCreatesNoKey) {
  for (int diff = 1; diff <= 7; ++diff) EXPECT_EQ(QX03UseDataManager::GET_HISTORIC_SCORE(diff), 0);
  EXPECT_EQ(QX03UseDataManager::GetInt(QX03UseDataManager::HISTORIC_INDEX, 0), 0);
  EXPECT_TRUE(services::QX03SoundManager::IsSoundOn());
  EXPECT_EQ(QX03UseDataManager::GetStr("missing", "dflt"), "dflt");
  EXPECT_FLOAT_EQ(QX03UseDataManager::GetFloat("missing", 2.5f), 2.5f);
  // Reading must not write its default back, or a later change of a default would not reach
  // players who had merely started the game.
  EXPECT_TRUE(platform::PlayerPrefs::Snapshot().empty());
}

TEST_F(UseData, BestScoreKeysAreNamedAfterTheDifficultyAndReachTheFile) {
  QX03UseDataManager::SET_HISTORIC_SCORE(7, 930);
  QX03UseDataManager::SET_HISTORIC_SCORE(1, 225);
  platform::PlayerPrefs::Reload();  // what was written is on disk, not only in memory
  // The key carries the difficulty padded to two digits, so 7 becomes "Diff07". Changing this
  // format would orphan scores already saved.
  EXPECT_EQ(platform::PlayerPrefs::GetInt("qx03_historic_score_Diff07"), 930);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("qx03_historic_score_Diff01"), 225);
  EXPECT_EQ(QX03UseDataManager::GET_HISTORIC_SCORE(7), 930);
}

// With no value stored the sound is on, but any stored number other than 1 counts as off,
// including 2 and -1.
TEST_F(UseData, OnlyAStoredOneTurnsTheSoundOn) {
  for (int stored : {0, 2, -1}) {
    QX03UseDataManager::SetData(QX03UseDataManager::SOUND_SWITCH, stored);
    EXPECT_FALSE(services::QX03SoundManager::IsSoundOn()) << stored;
  }
  QX03UseDataManager::SetData(QX03UseDataManager::SOUND_SWITCH, 1);
  EXPECT_TRUE(services::QX03SoundManager::IsSoundOn());
}

TEST_F(UseData, AddDataSumsIntegersAndAppendsTexts) {
  // The key does not exist yet, so the sum starts from 0: 0 + 4 + 3 = 7. The texts below start
  // from an empty one likewise.
  QX03UseDataManager::AddData("n", 4);
  QX03UseDataManager::AddData("n", 3);
  EXPECT_EQ(QX03UseDataManager::GetInt("n", 0), 7);
  QX03UseDataManager::AddData("t", "ab");
  QX03UseDataManager::AddData("t", "cd");
  EXPECT_EQ(QX03UseDataManager::GetStr("t", ""), "abcd");
}

}  // namespace
