/*
 * Drives VideoAds frame by frame against an ad network whose delay and success the fixture sets,
 * and checks what a caller gets back. A test brings the component up, lets frames pass until it is
 * ready, shows a video and then taps the card's buttons by their ids. Results arrive through the
 * callback given to Show, so a test reads them only after the tap that ends the card. The last
 * test goes through AdsManager and the driver's state instead of calling the component directly.
 */
#include "AdsFixture.h"
#include "ads/AddAdProviders.h"
#include "ads/GoogleAds.h"
#include "ads/VideoAds.h"
#include "app/GameRegistry.h"
#include "platform/Log.h"
#include "platform/adnetworks/HouseAdCard.h"
#include "platform/adnetworks/VideoAdNetwork.h"
#include "platform/core/World.h"
#include "platform/driver/Driver.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace {
using ads::AdShowResult;
using ads::VideoAds;
using namespace platform::adnet;

class VideoAdsTest : public ads_test::AdsTest {
 protected:
  // Stops while the network is still initialising: the 0.1 s delay is longer than the one frame
  // run here. The game id is set before that frame, so the component has it when its first frame
  // runs.
  VideoAds* ComeUp() {
    SetCompletionDelay(0.1f);
    auto* ad = world().CreateObject("Ads")->AddComponent<VideoAds>();
    ad->adsAndroidGameId = "game-1";
    Frames(1);
    return ad;
  }
  // Ten frames, about 0.17 s at 60 a second, outlast the 0.1 s delay. The check is an EXPECT
  // because ASSERT macros cannot be used in a function that returns a value.
  VideoAds* ComeUpReady() {
    VideoAds* ad = ComeUp();
    Frames(10);
    EXPECT_TRUE(ad->IsReady());
    return ad;
  }
  // A press through the event system, as a player's finger gives it.
  void Tap(const char* id) {
    platform::Button* button = platform::EventSystem::Get().FindButton(id);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(button, nullptr) << id;
    // The tap is aimed at a position, not at the button itself, so a card lying over the button
    // can take it. It stays queued until the next frame.
    platform::EventSystem::Get().QueueTap(platform::EventSystem::CenterOf(*button));
    Frames(1);
  }
  // False for a missing button as well as an inactive one. A button covered by a card still counts
  // as visible.
  static bool Visible(const char* id) {
    platform::Button* button = platform::EventSystem::Get().FindButton(id);
    return button && button->gameObject()->activeInHierarchy();
  }
};

TEST_F(VideoAdsTest, InitialisationLogsThenPollsUntilTheNetworkIsUp) {
  platform::LogCapture log;
  VideoAds* ad = ComeUp();
  EXPECT_TRUE(log.Contains("Zarvo AD isSupported: True"));
  EXPECT_TRUE(log.Contains("Zarvo AD isInitialized: False"));
  EXPECT_FALSE(log.Contains("Zarvo AD initialised"));
  log.Clear();
  EXPECT_FALSE(ad->IsReady());  // not yet initialised: two lines
  EXPECT_EQ(log.Lines().size(), 2u);
  Frames(10);
  // Exactly one line over ten frames: the success is logged once, not on each later poll.
  EXPECT_EQ(log.Count("Zarvo AD initialised"), 1);
  log.Clear();
  EXPECT_TRUE(ad->IsReady());
  ASSERT_EQ(log.Lines().size(), 4u);
  EXPECT_EQ(log.Lines()[2].text, "Zarvo AD IsReady1。True");
  EXPECT_EQ(log.Lines()[3].text, "Zarvo AD IsReady2。True");
}

TEST_F(VideoAdsTest, SkipReportsSkippedAndWatchingToTheEndReportsFinished) {
  VideoAds* ad = ComeUpReady();
  ad->Show(Recorder());
  EXPECT_TRUE(Visible("AdSkip"));
  EXPECT_FALSE(Visible("AdClose"));
  Tap("AdSkip");
  EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Skipped});

  Frames(10);  // the next video loads
  results.clear();
  ad->Show(Recorder());
  // The cast drops any fraction of a frame, and the two extra frames carry the card safely past
  // the end of its countdown.
  Frames(static_cast<int>(HouseAdCard::kCountdownSeconds * 60) + 2);
  EXPECT_FALSE(Visible("AdSkip"));
  EXPECT_TRUE(Visible("AdClose"));
  // The end of the countdown reports nothing by itself; Finished comes only with the tap on
  // AdClose.
  EXPECT_TRUE(results.empty());
  Tap("AdClose");
  EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Finished});
  EXPECT_EQ(HouseAdCard::Current(), nullptr);
}

TEST_F(VideoAdsTest, AShowWhileAVideoIsOnScreenReportsNothing) {
  VideoAds* ad = ComeUpReady();
  ad->Show(nullptr);
  std::vector<AdShowResult> second;
  ad->Show([&](AdShowResult r) { second.push_back(r); });
  EXPECT_TRUE(second.empty());
  EXPECT_EQ(HouseAdCard::ShownCount(), 1);
}

TEST_F(VideoAdsTest, FailingNetworkNeverShowsAndNeverReports) {
  // Set before the component exists, so that its initialisation already meets the failing network.
  SetAdNetworkMode(AdNetworkMode::Fail);
  VideoAds* ad = ComeUp();
  Frames(10);
  EXPECT_FALSE(ad->IsReady());
  ad->Show(Recorder());
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(HouseAdCard::Current(), nullptr);
}

TEST_F(VideoAdsTest, TheCardBlocksPressesToEverythingBeneath) {
  // A game button in a canvas under the card.
  auto* game = world().CreateObject("Game");
  game->AddComponent<platform::Canvas>()->sortingOrder = 10;
  auto* btnObj = world().CreateObject("Next", game);
  btnObj->anchorMin = btnObj->anchorMax = {0, 0};
  btnObj->sizeDelta = {200, 200};
  btnObj->anchoredPosition = {150, 150};
  btnObj->AddComponent<platform::Image>();
  auto* button = btnObj->AddComponent<platform::Button>();
  button->id = "Next";
  int presses = 0;
  button->AddListener([&] { ++presses; });

  VideoAds* ad = ComeUpReady();
  ad->Show(nullptr);
  // Tap still finds the covered button and presses at its centre, so zero presses means the card
  // took the tap.
  Tap("Next");
  EXPECT_EQ(presses, 0);
  Tap("AdSkip");
  Frames(1);  // the card leaves at the end of the frame
  Tap("Next");
  EXPECT_EQ(presses, 1);
}

TEST_F(VideoAdsTest, GameSceneProvidersShowThroughTheRegistryAndTheDriverSeesIt) {
  ads::AdProviderSettings settings;
  settings.videoAndroidGameId = "scene-game";
  SetCompletionDelay(0.1f);
  app::RegisterGame();  // the driver's `ads` field
  auto* obj = ads::AddAdProviders(world().CreateObject("Scene"), settings);
  EXPECT_EQ(obj->GetComponent<VideoAds>()->adsAndroidGameId, "scene-game");
  EXPECT_EQ(obj->GetComponent<ads::GoogleAds>()->androidUnitId, ads::kDefaultInterstitialAndroidUnitId);
  Frames(20);

  ads::AdsManager::Show();  // what leaving a game does
  // State returns a snapshot, so it is fetched again after the tap.
  auto state = platform::Driver::State();
  EXPECT_EQ(state["ads"]["showing"], true);
  EXPECT_EQ(state["ads"]["shows"], 1);
  ASSERT_TRUE(Visible("AdSkip"));  // the video provider comes first
  Tap("AdSkip");
  Frames(1);
  state = platform::Driver::State();
  EXPECT_EQ(state["ads"]["showing"], false);
  // Closing the card leaves the count of shows as it was.
  EXPECT_EQ(state["ads"]["shows"], 1);
}

}  // namespace
