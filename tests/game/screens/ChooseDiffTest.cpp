// The difficulty selection through the driver: what a first launch shows, the locked notice,
// and how finished games open the entries.
#include <fstream>

#include "ScreensFixture.h"
#include "game/screens/QX03ChooseDiffItem.h"
#include "game/screens/QX03ChooseDiffPanel.h"
#include "game/screens/QX03MessageBox.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using screenstest::json;

// Drives the selection screen with text commands, then checks the driver's JSON state or the
// panel's own items. The scene is launched anew before each test and comes up on the start screen,
// so pressing Start comes before any look at the entries. A State() result is a snapshot, fetched
// again once further commands have run. Unlocks are set up in two ways: by playing a game to its
// end, or by writing the stored index before the panel opens.
class ChooseDiff : public screenstest::ScreensTest {
 protected:
  // Keeps the order of the state's entries, so comparing with {1, 2} checks the order as well as
  // which ones are open.
  static std::vector<int> OpenOnes(const json& s) {
    std::vector<int> open;
    for (const auto& entry : s["chooseDiff"])
      if (entry["isOpen"].get<bool>()) open.push_back(entry["diff"].get<int>());
    return open;
  }
  // An Easy game played to its end through the tutorial's own presses.
  void PlayEasyToTheEnd() {
    // Needs the selection screen to be up already, since the first press is on an entry there.
    Run("press Diff01\nwait 0.5");
    for (int i = 0; i < 4; ++i) Run("press Next\nwait 0.4");
    Run("wait 8");
    Run("press Arrow0\nwait 0.4\npress Arrow0\nwait 8");
  }
};

TEST_F(ChooseDiff, FirstLaunchOpensOnlyEasyWithEmptyScoresAndExplainsTheLocks) {
  Run("press Start\nframes 2");
  json s = State();
  EXPECT_EQ(s["panels"]["chooseDiff"], true);
  EXPECT_EQ(s["panels"]["start"], false);
  ASSERT_EQ(s["chooseDiff"].size(), 7u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(s["chooseDiff"][i]["diff"], i + 1);  // Easy … Hard, then the endless three
    EXPECT_EQ(s["chooseDiff"][i]["score"], "");
  }
  EXPECT_EQ(OpenOnes(s), std::vector<int>{1});

  // One plain difficulty and two endless ones. Each notice is dismissed with MsgOK before the next
  // entry is pressed.
  for (const char* locked : {"Diff02", "Diff05", "Diff07"}) {
    Run(std::string("press ") + locked + "\nframes 1");
    s = State();
    EXPECT_EQ(s["panels"]["messageBox"], true) << locked;
    EXPECT_EQ(s["messageBox"]["form"], "notice");
    EXPECT_EQ(s["messageBox"]["text"], "Make at least one skewer on the previous difficulty to unlock this one!");
    EXPECT_EQ(s["panels"]["chooseDiff"], true);  // still there under the box
    EXPECT_EQ(s["panels"]["game"], false);
    Run("press MsgOK\nframes 1");
  }
  // The lock overlay shows on closed entries only.
  const auto& items = hub()->chooseDiffPanel->itemList;
  // The list counts from zero: items[0] is difficulty 1, the open one, so the loop over locked
  // entries starts at 1.
  EXPECT_FALSE(items[0]->LockBg->activeSelf());
  for (size_t i = 1; i < items.size(); ++i) EXPECT_TRUE(items[i]->LockBg->activeSelf()) << i;
}

TEST_F(ChooseDiff, EasyIsOpenWhateverTheStoredUnlockIndexSays) {
  // Negative values, then ones too big for a 32-bit int: 2147483648 is one past its maximum,
  // 4294967295 would wrap to -1, and the last does not fit even 64 bits.
  for (const char* stored : {"-1", "-2147483648", "2147483648", "4294967295", "99999999999999999999"}) {
    SCOPED_TRACE(stored);
    // Written as raw text because an int could not carry the larger values. The temporary stream
    // closes at the end of the statement, so the file is complete before Reload reads it.
    std::ofstream(platform::PlayerPrefs::FilePath())
        << R"({"qx03_historic_index": {"type": "int", "value": )" << stored << "}}";
    platform::PlayerPrefs::Reload();
    Run("press Start\nframes 2");
    EXPECT_EQ(OpenOnes(State()), std::vector<int>{1});
    // Back to the start screen, so that the next value's round can press Start again.
    Run("press ChooseClose\nframes 2");
  }
}

TEST_F(ChooseDiff, EntryNamesAndCaptionFollowTheLanguage) {
  Run("press Start\nframes 2");
  const auto& items = hub()->chooseDiffPanel->itemList;
  const char* english[] = {"Easy ",           "Normal",           "Advance",      "Hard",
                           "Normal(Endless)", "Advance(Endless)", "Hard(Endless)"};
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->title01->text, english[i]);
    EXPECT_EQ(items[i]->title02->text, "Score:");
  }
  // Must be set before Launch, which hands it to the language override.
  lang = "zh-Hans";
  Launch();
  Run("press Start\nframes 2");
  const char* chinese[] = {"简单模式",       "普通模式",       "进阶模式",      "困难模式",
                           "普通模式(无尽)", "进阶模式(无尽)", "困难模式(无尽)"};
  // Taken again from the hub because Launch loaded the scene anew; the earlier reference belongs
  // to the previous panel.
  const auto& zh = hub()->chooseDiffPanel->itemList;
  for (size_t i = 0; i < zh.size(); ++i) {
    EXPECT_EQ(zh[i]->title01->text, chinese[i]);
    EXPECT_EQ(zh[i]->title02->text, "得分:");
  }
}

TEST_F(ChooseDiff, AnEasyGameWithAServedCustomerOpensNormalAndShowsItsBest) {
  Run("press Start\nframes 2");
  PlayEasyToTheEnd();
  json s = State();
  ASSERT_EQ(s["panels"]["result"], true);
  Run("press ResultNext\nframes 2");
  s = State();
  EXPECT_EQ(s["panels"]["chooseDiff"], true);
  EXPECT_EQ(s["panels"]["game"], false);
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(OpenOnes(s), (std::vector<int>{1, 2}));
  EXPECT_EQ(s["chooseDiff"][0]["score"], "450");
  EXPECT_EQ(s["chooseDiff"][1]["score"], "");

  // Normal opens at once; Advance still refuses.
  Run("press Diff03\nframes 1");
  EXPECT_EQ(State()["panels"]["messageBox"], true);
  Run("press MsgOK\npress Diff02\nframes 2");
  s = State();
  EXPECT_EQ(s["panels"]["game"], true);
  EXPECT_EQ(s["nowDiff"], 2);
}

TEST_F(ChooseDiff, AHardGameWithAServedCustomerOpensAllSeven) {
  // A player who has reached Hard.
  platform::PlayerPrefs::SetInt("qx03_historic_index", 3);
  Run("press Start\nframes 2");
  // The stored index counts from zero, so 3 opens difficulties 1 to 4.
  EXPECT_EQ(OpenOnes(State()), (std::vector<int>{1, 2, 3, 4}));
  Run("press Diff04\nwait 1");
  ServeOne();  // one skewer; the other four customers are left to run out of patience
  // Presses Next until the result panel shows; the cap of 400 keeps a game that never ends from
  // hanging the test, and the assertion after the loop then fails.
  for (int presses = 0; presses < 400 && !State()["panels"]["result"].get<bool>(); ++presses) {
    Run("press Next\nwait 0.3");
    if (State()["panels"]["messageBox"].get<bool>()) Run("press MsgOK\nwait 0.6");
    Settle();
  }
  json s = State();
  ASSERT_EQ(s["panels"]["result"], true);
  EXPECT_EQ(s["prefs"]["qx03_historic_index"], 99);
  Run("press ResultNext\nframes 2");
  EXPECT_EQ(OpenOnes(State()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(ChooseDiff, CloseGoesBackToTheStartScreen) {
  Run("press Start\nframes 2\npress ChooseClose\nframes 2");
  json s = State();
  EXPECT_EQ(s["panels"]["chooseDiff"], false);
  EXPECT_EQ(s["panels"]["start"], true);
}

}  // namespace
