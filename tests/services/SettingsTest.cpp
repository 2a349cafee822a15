// The settings in the preference store: every one kept across a launch under its own key, the
// start screen's switch still meaning both sounds, and values no build wrote.
#include <gtest/gtest.h>

#include "game/support/GameFixture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/GameSettings.h"
#include "services/QX03LanguageManager.h"
#include "services/QX03UseDataManager.h"

namespace {

using services::GameSettings;
using services::LanguageChoice;
using services::QX03UseDataManager;

class Settings : public gametest::CleanWorld {};

TEST_F(Settings, EverySettingIsKeptAcrossALaunchUnderItsOwnKey) {
  // A first launch: sound on, the device's language, the other three as a new player expects.
  EXPECT_TRUE(GameSettings::Music());
  EXPECT_TRUE(GameSettings::Effects());
  EXPECT_EQ(GameSettings::Language(), LanguageChoice::System);
  EXPECT_FALSE(GameSettings::LargeText());
  EXPECT_FALSE(GameSettings::ReducedMotion());
  EXPECT_TRUE(GameSettings::Vibration());
  EXPECT_EQ(GameSettings::StepFontSize(30), 30);

  GameSettings::SetMusic(false);
  GameSettings::SetLanguage(LanguageChoice::Chinese);
  GameSettings::SetLargeText(true);
  GameSettings::SetReducedMotion(true);
  GameSettings::SetVibration(false);
  platform::PlayerPrefs::Reload();  // the next launch reads the file

  EXPECT_FALSE(GameSettings::Music());
  EXPECT_TRUE(GameSettings::Effects());
  EXPECT_EQ(QX03UseDataManager::GetInt(QX03UseDataManager::SOUND_SWITCH, -1), 1);  // effects still heard
  EXPECT_EQ(GameSettings::Language(), LanguageChoice::Chinese);
  EXPECT_TRUE(GameSettings::LargeText());
  EXPECT_EQ(GameSettings::FontSizeStep(), 1);
  EXPECT_EQ(GameSettings::StepFontSize(30), 36);
  EXPECT_TRUE(GameSettings::ReducedMotion());
  EXPECT_FALSE(GameSettings::Vibration());
  const auto stored = platform::PlayerPrefs::Snapshot();
  for (const std::string* key : {&GameSettings::MUSIC, &GameSettings::LANGUAGE, &GameSettings::LARGE_TEXT,
                                 &GameSettings::REDUCED_MOTION, &GameSettings::VIBRATION})
    EXPECT_TRUE(stored.contains(*key)) << *key;
  // The chosen language wins over the device's.
  platform::System::SetLanguageOverride(std::string("en"));
  EXPECT_EQ(services::QX03LanguageManager::Instance()->GetString("开始游戏"), "开始游戏");
  GameSettings::SetLanguage(LanguageChoice::English);
  platform::System::SetLanguageOverride(std::string("zh-Hans"));
  EXPECT_EQ(services::QX03LanguageManager::Instance()->GetString("开始游戏"), "Start");
}

TEST_F(Settings, TheStartScreenSwitchStillMeansBothSounds) {
  const std::string& kSwitch = QX03UseDataManager::SOUND_SWITCH;
  GameSettings::SetMusic(false);
  GameSettings::SetEffects(false);
  EXPECT_EQ(QX03UseDataManager::GetInt(kSwitch, -1), 0);  // nothing heard: the start screen shows sound off

  // The start screen turns sound on: both come back.
  GameSettings::SoundSwitchedOn();
  QX03UseDataManager::SetData(kSwitch, 1);
  EXPECT_TRUE(GameSettings::Music());
  EXPECT_TRUE(GameSettings::Effects());

  // And off: neither is heard, whatever the settings say.
  QX03UseDataManager::SetData(kSwitch, 0);
  EXPECT_FALSE(GameSettings::Music());
  EXPECT_FALSE(GameSettings::Effects());
  // Turning one on in the settings then turns the switch on for that one alone.
  GameSettings::SetEffects(true);
  EXPECT_EQ(QX03UseDataManager::GetInt(kSwitch, -1), 1);
  EXPECT_TRUE(GameSettings::Effects());
  EXPECT_FALSE(GameSettings::Music());
}

TEST_F(Settings, APlayerWhoNeverOpensTheSettingsKeepsTheOldKeysOnly) {
  GameSettings::SoundSwitchedOn();
  EXPECT_TRUE(platform::PlayerPrefs::Snapshot().empty());
}

TEST_F(Settings, AStoredLanguageNoBuildWroteReadsAsTheDevices) {
  QX03UseDataManager::SetData(GameSettings::LANGUAGE, "tlh");
  EXPECT_EQ(GameSettings::Language(), LanguageChoice::System);
  QX03UseDataManager::SetData(GameSettings::LANGUAGE, 2);  // an entry of another type
  EXPECT_EQ(GameSettings::Language(), LanguageChoice::System);
  EXPECT_EQ(GameSettings::NextLanguage(LanguageChoice::System), LanguageChoice::Chinese);
  EXPECT_EQ(GameSettings::NextLanguage(LanguageChoice::Chinese), LanguageChoice::English);
  EXPECT_EQ(GameSettings::NextLanguage(LanguageChoice::English), LanguageChoice::System);
}

}  // namespace
