// The result panel: it covers the board, its three ways on, and the ad that may follow each,
// asked for only once the new screen is up.
#include <memory>

#include "ScreensFixture.h"
#include "ads/AdsManager.h"
#include "ads/IAd.h"
#include "game/screens/QX03ResultPanel.h"
#include "services/QX03UseDataManager.h"

namespace {

using screenstest::json;

// Always ready; notes which panels were up when it was asked to show.
class RecordingAd : public ads::IAd {
 public:
  std::vector<json> panelsAtShow;
  int OrderId() const override { return 0; }
  void Show(ads::AdShowCallback closeCallBack) override {
    panelsAtShow.push_back(Panels());
    if (closeCallBack) closeCallBack(ads::AdShowResult::Finished);
  }
  ads::AdsManager::AdsType AdType() const override { return ads::AdsManager::AdsType::VIDEO_AD; }
  bool IsReady() override { return true; }
  std::function<json()> Panels;
};

class ResultPanel : public screenstest::ScreensTest {
 protected:
  std::shared_ptr<RecordingAd> ad = std::make_shared<RecordingAd>();
  void SetUp() override {
    ScreensTest::SetUp();
    ad->Panels = [this] { return State()["panels"]; };
    ads::AdsManager::AddIAd(ad);
  }
  void TearDown() override {
    ads::AdsManager::Destroy();
    ScreensTest::TearDown();
  }
  // A Normal game with one skewer, ended.
  void FinishAGame() {
    Run("press Start\nframes 1");
    hub()->OnStartGame(game::GameDiff_QX03::Diff02);
    Run("wait 1");
    ServeOne();
    hub()->OnGameOver(true);
    Run("frames 1");
  }
};

TEST_F(ResultPanel, ItCoversTheBoardSoPressesCannotReachIt) {
  FinishAGame();
  json s = State();
  ASSERT_EQ(s["panels"]["result"], true);
  EXPECT_EQ(s["panels"]["game"], true);  // the board stays beneath
  const int score = s["score"];
  EXPECT_EQ(s["result"]["scoreText"], "+ " + std::to_string(score));
  const json board = s["board"];
  Run("press Next\nwait 0.5\npress Arrow0\nwait 0.5\npress Home\nframes 1");
  s = State();
  EXPECT_EQ(s["board"], board);
  EXPECT_EQ(s["panels"]["result"], true);
  EXPECT_EQ(s["panels"]["start"], false);
}

TEST_F(ResultPanel, EachWayOnLeadsToItsScreenAndAnyAdComesAfterIt) {
  struct Way {
    const char* button;
    const char* screen;
    const char* home;  // from that screen back to the start screen
  };
  for (const Way way : {Way{"ResultRefresh", "game", "Home"}, Way{"ResultNext", "chooseDiff", "ChooseClose"},
                        Way{"ResultClose", "start", nullptr}}) {
    int asked = 0;
    // The ad is a draw: over eight ends some ask for one and some do not.
    for (int game = 0; game < 8; ++game) {
      FinishAGame();
      ad->panelsAtShow.clear();
      Run(std::string("press ") + way.button + "\nframes 1");
      const json s = State();
      EXPECT_EQ(s["panels"]["result"], false) << way.button;
      EXPECT_EQ(s["panels"][way.screen], true) << way.button;
      if (std::string(way.button) == "ResultRefresh") {
        EXPECT_EQ(s["nowDiff"], 2);
        EXPECT_EQ(s["score"], 0);
      } else {
        EXPECT_EQ(s["panels"]["game"], false) << way.button;
      }
      for (const json& panels : ad->panelsAtShow) {
        EXPECT_EQ(panels["result"], false) << way.button;
        EXPECT_EQ(panels[way.screen], true) << way.button;
      }
      asked += static_cast<int>(ad->panelsAtShow.size());
      if (way.home) Run(std::string("press ") + way.home + "\nframes 1");
    }
    EXPECT_GT(asked, 0) << way.button;
    EXPECT_LT(asked, 8) << way.button;
  }
}

}  // namespace

namespace {

// Under the score: "New best!" when the game beat the best stored before it, and the names of
// the difficulties its end unlocked, in the device's language.
TEST_F(ResultPanel, ItTellsOfANewBestAndOfWhatTheGameUnlocked) {
  using services::QX03UseDataManager;
  struct Case {
    const char* lang;
    game::GameDiff_QX03 diff;
    int storedBest, storedIndex;
    bool newBest;
    const char* unlocked;  // "" when nothing opened
  };
  const Case cases[] = {
      {"en", game::GameDiff_QX03::Diff02, 0, 1, true, "Unlocked: Advance"},
      {"en", game::GameDiff_QX03::Diff02, 1000000, 2, false, ""},
      {"en", game::GameDiff_QX03::Diff04, 1000000, 3, false,
       "Unlocked: Normal(Endless), Advance(Endless), Hard(Endless)"},
      {"zh-Hans", game::GameDiff_QX03::Diff01, 0, 0, true, "解锁:普通模式"},
  };
  for (const Case& c : cases) {
    platform::System::SetLanguageOverride(std::string(c.lang));
    QX03UseDataManager::SET_HISTORIC_SCORE(static_cast<int>(c.diff), c.storedBest);
    QX03UseDataManager::SetData(QX03UseDataManager::HISTORIC_INDEX, c.storedIndex);
    hub()->resultPanel->OnHide();
    hub()->OnStartGame(c.diff);
    Run("wait 1");
    ServeOne();
    hub()->OnGameOver(true);
    Run("frames 1");
    const auto* panel = hub()->resultPanel.get();
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy()) << c.lang << " " << static_cast<int>(c.diff);
    EXPECT_EQ(panel->newBestTxt->gameObject()->activeInHierarchy(), c.newBest) << static_cast<int>(c.diff);
    if (c.newBest) {
      EXPECT_EQ(panel->newBestTxt->text, std::string(c.lang) == "en" ? "New best!" : "新纪录!");
    }
    EXPECT_EQ(panel->unlockTxt->gameObject()->activeInHierarchy(), *c.unlocked != '\0') << static_cast<int>(c.diff);
    if (*c.unlocked) {
      EXPECT_EQ(panel->unlockTxt->text, c.unlocked);
    }
  }
}

}  // namespace
