// The start screen: the sound switch kept between launches, help and back, the setting
// button's diagnostic.
#include <set>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "game/screens/QX03StartPanel.h"
#include "game/screens/QX03Test.h"

namespace {

using screenstest::json;

// Drives the start screen through scripted presses and checks the result from two sides: the JSON
// that State() returns for panels, preferences and volumes, and the button objects themselves
// through start(). The sound tests also call Launch() again, so that the switch has to come back
// from the stored preference. The last test reads the line that the setting button logs and
// compares it, character by character, with the game's glyph text.
class StartScreen : public screenstest::ScreensTest {
 protected:
  // The UTF-8 characters of a text, one string each.
  static std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (unsigned char c : text) {
      // A byte of the form 10xxxxxx continues the current character and any other byte begins a
      // new one: 烤 is E7 83 A4, so E7 opens a string and the other two join it. The empty check
      // keeps back() valid if the text begins with a continuation byte.
      if ((c & 0xC0) != 0x80 || out.empty()) out.emplace_back();
      out.back().push_back(static_cast<char>(c));
    }
    return out;
  }
  static bool Shown(const platform::Ref<platform::Button>& button) { return button->gameObject()->activeSelf(); }
  static screens::QX03StartPanel* start() { return hub()->startPanel.get(); }
};

TEST_F(StartScreen, OnlyTheStartScreenIsUpWhenTheSceneLoads) {
  // A named copy, because items() only refers to its json and a temporary could be gone before the
  // loop runs.
  const json panels = State()["panels"];
  for (const auto& [name, active] : panels.items()) EXPECT_EQ(active, name == "start") << name;
}

TEST_F(StartScreen, SoundOffIsStoredAsZeroAndSurvivesARestart) {
  // First launch: on, the music at full volume.
  EXPECT_TRUE(Shown(start()->sOnBtn));
  EXPECT_FALSE(Shown(start()->sOffBtn));
  EXPECT_EQ(State()["sound"]["bgVolume"], 1.0);

  // The button on view tells the present state, so pressing SoundOn turns the sound off.
  Run("press SoundOn\nframes 1");
  json s = State();
  EXPECT_EQ(s["prefs"]["qx03_sound_switch"], 0);
  EXPECT_EQ(s["sound"]["bgVolume"], 0.0);
  EXPECT_EQ(s["sound"]["cmpVolume"], 0.0);
  EXPECT_FALSE(Shown(start()->sOnBtn));
  EXPECT_TRUE(Shown(start()->sOffBtn));

  Launch();
  s = State();
  EXPECT_EQ(s["prefs"]["qx03_sound_switch"], 0);
  EXPECT_EQ(s["sound"]["bgVolume"], 0.0);
  EXPECT_FALSE(Shown(start()->sOnBtn));
  EXPECT_TRUE(Shown(start()->sOffBtn));

  Run("press SoundOff\nframes 1");
  s = State();
  EXPECT_EQ(s["prefs"]["qx03_sound_switch"], 1);
  EXPECT_EQ(s["sound"]["bgVolume"], 1.0);
  EXPECT_TRUE(Shown(start()->sOnBtn));
}

TEST_F(StartScreen, AnyStoredSwitchButOneShowsTheSoundOffButton) {
  // 2 and -1 would pass for on if the switch were tested for non-zero; only 1 may count.
  for (int stored : {0, 2, -1}) {
    platform::PlayerPrefs::SetInt("qx03_sound_switch", stored);
    platform::PlayerPrefs::Save();
    Launch();
    EXPECT_TRUE(Shown(start()->sOffBtn)) << stored;
    EXPECT_FALSE(Shown(start()->sOnBtn)) << stored;
    EXPECT_EQ(State()["sound"]["bgVolume"], 0.0) << stored;
  }
}

TEST_F(StartScreen, HelpReplacesTheStartScreenAndClosesBackToIt) {
  Run("press Help\nframes 1");
  json s = State();
  EXPECT_EQ(s["panels"]["help"], true);
  EXPECT_EQ(s["panels"]["start"], false);
  Run("press HelpClose\nframes 1");
  s = State();
  EXPECT_EQ(s["panels"]["help"], false);
  EXPECT_EQ(s["panels"]["start"], true);
}

TEST_F(StartScreen, SettingLogsTheGlyphsOfTheGameEachOnceThenOpensTheSettings) {
  const json before = State();
  platform::LogCapture log;
  Run("press Setting\nframes 1");
  json after = State();
  EXPECT_EQ(after["panels"]["settings"], true);  // over the start screen, which stays
  EXPECT_EQ(after["panels"]["start"], true);
  // With this one expected difference undone, comparing the whole objects catches a change in any
  // other panel.
  after["panels"]["settings"] = false;
  EXPECT_EQ(after["panels"], before["panels"]);
  EXPECT_EQ(after["prefs"], before["prefs"]);  // opening them changes nothing

  const std::string head = "Before trimming: ", middle = " after trimming: ";
  std::string line;
  for (const auto& l : log.Lines())
    if (l.text.rfind(head, 0) == 0) line = l.text;
  ASSERT_FALSE(line.empty());
  // The first > and the last < bound the glyphs, so either sign may also occur among them.
  const size_t mid = line.find(middle), open = line.find('>'), close = line.rfind('<');
  ASSERT_TRUE(mid != std::string::npos && open != std::string::npos && close == line.size() - 1);
  const int lengthBefore = std::stoi(line.substr(head.size(), mid - head.size()));
  const int lengthAfter = std::stoi(line.substr(mid + middle.size(), open - mid - middle.size()));

  const std::vector<std::string> fixed = Characters(screens::QX03Test::GlyphText());
  const std::vector<std::string> glyphs = Characters(line.substr(open + 1, close - open - 1));
  const std::set<std::string> distinct(fixed.begin(), fixed.end());
  EXPECT_EQ(lengthBefore, static_cast<int>(fixed.size()));
  EXPECT_EQ(lengthAfter, static_cast<int>(glyphs.size()));
  // A set drops repeats, so equal sizes mean that no glyph occurs twice.
  EXPECT_EQ(std::set<std::string>(glyphs.begin(), glyphs.end()).size(), glyphs.size());  // each once
  EXPECT_EQ(std::set<std::string>(glyphs.begin(), glyphs.end()), distinct);              // and all of them
  // Holds only if the fixed text repeats some character, so the trimming had work to do.
  EXPECT_LT(glyphs.size(), fixed.size());
  for (const char* needed : {"~", "\u00a0", "…", "□", "烤", "串", "祝"}) EXPECT_TRUE(distinct.count(needed)) << needed;
}

}  // namespace
