// The settings panel through the driver: every control stored and kept, a language change
// relayed to every screen at once, the tutorial replayed, progress reset only after two yeses,
// and vibration only where the device has it.
#include <vector>

#include "ScreensFixture.h"
#include "platform/Haptics.h"
#include "services/GameSettings.h"
#include "services/QX03UseDataManager.h"
#include "services/Statistics.h"

namespace {

using screenstest::json;
using services::QX03UseDataManager;

class SettingsPanel : public screenstest::ScreensTest {
 protected:
  void TearDown() override {
    platform::Haptics::SetVibrator(nullptr);
    ScreensTest::TearDown();
  }
  const std::string kStart = "Canvas/StartPanel/StartBtn/Text";
  const std::string kTitle = "Canvas/SettingsPanel/Card/Ribbon/TitleTxt";
  const std::string kEntry = "Canvas/ChooseDiffPanel/Card/Diff02/Title01";
};

TEST_F(SettingsPanel, EveryControlIsStoredAtOnceAndKeptForTheNextLaunch) {
  Run("press Setting\nframes 1");
  json s = State();
  EXPECT_EQ(s["panels"]["settings"], true);
  EXPECT_EQ(s["settings"], json({{"music", true},
                                 {"effects", true},
                                 {"language", "system"},
                                 {"largeText", false},
                                 {"reducedMotion", false},
                                 {"vibration", false},
                                 {"vibrationAvailable", false}}));
  Run("press music\npress largeText\npress reducedMotion\nframes 1");
  s = State();
  EXPECT_EQ(s["settings"]["music"], false);
  EXPECT_EQ(s["settings"]["effects"], true);
  EXPECT_EQ(s["sound"]["bgVolume"], 0.0);  // at once, not at the next screen
  EXPECT_EQ(s["sound"]["cmpVolume"], 1.0);
  EXPECT_EQ(s["sound"]["switch"], 1);  // the start screen still shows sound on: effects are heard
  EXPECT_EQ(Dump("Canvas/SettingsPanel/Card/Row_music/Switch")["sprite"], nullptr);  // no art in tests …
  EXPECT_NE(Dump("Canvas/SettingsPanel/Card/Row_music/Switch")["colour"],            // … its colour tells
            Dump("Canvas/SettingsPanel/Card/Row_effects/Switch")["colour"]);
  Run("press SettingsClose\nframes 1");
  EXPECT_EQ(State()["panels"]["settings"], false);

  Launch();
  s = State();
  EXPECT_EQ(s["settings"]["music"], false);
  EXPECT_EQ(s["settings"]["largeText"], true);
  EXPECT_EQ(s["settings"]["reducedMotion"], true);
  EXPECT_EQ(s["sound"]["bgVolume"], 0.0);
  // Large text: the board's captions and countdown badges one step larger (remarks, hidden
  // until a customer talks, follow when they show).
  const int caption = board()->titleTxt01->fontSize;
  const int badge = board()->itemClone->stepTxt->fontSize;
  Run("press Start\nframes 1\npress Diff01\nframes 2");
  EXPECT_EQ(board()->titleTxt01->fontSize, services::GameSettings::StepFontSize(caption));
  EXPECT_GT(board()->titleTxt01->fontSize, caption);
  EXPECT_EQ(board()->itemList[0]->stepTxt->fontSize, services::GameSettings::StepFontSize(badge));
  Run("press Home\nframes 1");
  // Reduced motion: the start button does not pulse.
  Run("frames 20");
  EXPECT_EQ(Dump("Canvas/StartPanel/StartBtn")["scale"], json({1.0, 1.0, 1.0}));
  // Both off in the settings: the start screen beneath shows sound off.
  Run("press Setting\nframes 1\npress effects\nframes 1");
  EXPECT_EQ(State()["sound"]["switch"], 0);
  EXPECT_EQ(Dump("Canvas/StartPanel/SoundOffBtn")["active"], true);
  EXPECT_EQ(Dump("Canvas/StartPanel/SoundOnBtn")["active"], false);
  Run("press SettingsClose\nframes 1");
  // The start screen's switch still means both: on brings music and effects back.
  Run("press SoundOff\nframes 1");
  EXPECT_EQ(State()["settings"]["music"], true);
  EXPECT_EQ(State()["settings"]["effects"], true);
  EXPECT_EQ(State()["sound"]["bgVolume"], 1.0);
}

TEST_F(SettingsPanel, ALanguageChangeRelaysEveryTextAtOnce) {
  Run("press Start\nframes 1\npress ChooseClose\nframes 1\npress Setting\nframes 1");
  EXPECT_EQ(TextAt(kStart), "Start");
  EXPECT_EQ(TextAt(kTitle), "Settings");
  EXPECT_EQ(TextAt(kEntry), "Normal");
  struct Step {
    const char* language;
    const char* start;
    const char* title;
    const char* entry;
  };
  // System (English here), then 简体中文, English, and back to the system's.
  const Step steps[] = {{"zh-Hans", "开始游戏", "设置", "普通模式"},
                        {"en", "Start", "Settings", "Normal"},
                        {"system", "Start", "Settings", "Normal"}};
  for (const Step& step : steps) {
    Run("press language");  // no frame between: the texts change with the press
    EXPECT_EQ(State()["settings"]["language"], step.language);
    EXPECT_EQ(TextAt(kStart), step.start) << step.language;
    EXPECT_EQ(TextAt(kTitle), step.title) << step.language;
    EXPECT_EQ(TextAt(kEntry), step.entry) << step.language;
  }
  // The title art follows too, and the choice is kept.
  Run("press language\nframes 1");
  EXPECT_EQ(Dump("Canvas/StartPanel/TitleCh")["active"], true);
  EXPECT_EQ(Dump("Canvas/StartPanel/TitleEn")["active"], false);
  Launch();
  EXPECT_EQ(TextAt(kStart), "开始游戏");
}

TEST_F(SettingsPanel, ResettingProgressAsksTwiceThenClearsBestScoresUnlocksAndStatistics) {
  QX03UseDataManager::SET_HISTORIC_SCORE(3, 480);
  QX03UseDataManager::SetData(QX03UseDataManager::HISTORIC_INDEX, 3);
  services::Statistics::GameStarted(3);
  Run("press Setting\nframes 1\npress largeText\nframes 1");
  auto progressKept = [this] {
    const json s = State();
    return s["prefs"].contains(QX03UseDataManager::HistoricScoreKey(3)) &&
           s["prefs"].contains(QX03UseDataManager::HISTORIC_INDEX) && s["stats"]["diffs"][2]["played"] == 1;
  };
  // No at the first question, then no at the second: nothing changes.
  Run("press resetProgress\nframes 1");
  json s = State();
  EXPECT_EQ(s["messageBox"]["form"], "question");
  const std::string first = s["messageBox"]["text"];
  Run("press MsgCancel\nframes 1");
  EXPECT_TRUE(progressKept());
  Run("press resetProgress\nframes 1\npress MsgEnter\nframes 1");
  s = State();
  EXPECT_EQ(s["panels"]["messageBox"], true);
  EXPECT_NE(s["messageBox"]["text"], first);  // asked again, in other words
  Run("press MsgCancel\nframes 1");
  EXPECT_TRUE(progressKept());

  Run("press resetProgress\nframes 1\npress MsgEnter\nframes 1\npress MsgEnter\nframes 1");
  s = State();
  EXPECT_FALSE(progressKept());
  EXPECT_EQ(s["messageBox"]["form"], "notice");
  EXPECT_EQ(s["messageBox"]["text"], "Progress has been reset");
  EXPECT_EQ(s["settings"]["largeText"], true);  // settings are not progress
  Run("press MsgOK\nframes 1\npress SettingsClose\nframes 1\npress Start\nframes 1");
  s = State();
  EXPECT_EQ(s["chooseDiff"][1]["isOpen"], false);
  EXPECT_EQ(s["chooseDiff"][2]["score"], "");
}

TEST_F(SettingsPanel, ReplayingTheTutorialOpensAnEasyGameWithIt) {
  Run("press Setting\nframes 1\npress replayTutorial\nframes 2");
  const json s = State();
  EXPECT_EQ(s["panels"]["settings"], false);
  EXPECT_EQ(s["panels"]["start"], false);
  EXPECT_EQ(s["panels"]["game"], true);
  EXPECT_EQ(s["panels"]["novice"], true);
  EXPECT_EQ(s["nowDiff"], 1);
  EXPECT_EQ(s["stats"]["diffs"][0]["played"], 1);
}

TEST_F(SettingsPanel, VibrationOnlyWhereTheDeviceHasIt) {
  Run("press Setting\nframes 1");
  EXPECT_EQ(Dump("Canvas/SettingsPanel/Card/Row_vibration/Switch")["active"], false);
  Run("press vibration\nframes 1");  // the row says so and does nothing
  EXPECT_EQ(State()["settings"]["vibration"], false);
  EXPECT_EQ(TextAt("Canvas/SettingsPanel/Card/Row_vibration/Note"), "Not on this device");
  EXPECT_EQ(Dump("Canvas/SettingsPanel/Card/Row_vibration/Note")["active"], true);

  std::vector<std::vector<int>> felt;
  platform::Haptics::SetVibrator([&felt](const std::vector<int>& pattern) { felt.push_back(pattern); });
  Run("press SettingsClose\nframes 1\npress Setting\nframes 1");
  EXPECT_EQ(State()["settings"]["vibration"], true);
  Run("press vibration\nframes 1");  // off: nothing felt
  EXPECT_EQ(State()["settings"]["vibration"], false);
  EXPECT_TRUE(felt.empty());
  Run("press vibration\nframes 1");  // on: a tap says so
  EXPECT_EQ(felt.size(), 1u);

  // A skewer taps.
  QX03UseDataManager::SetData(QX03UseDataManager::HISTORIC_INDEX, 1);
  Run("press SettingsClose\nframes 1\npress Start\nframes 1\npress Diff02\nframes 40");
  felt.clear();
  ServeOne();
  EXPECT_EQ(felt, std::vector<std::vector<int>>{{40}});
}

}  // namespace
