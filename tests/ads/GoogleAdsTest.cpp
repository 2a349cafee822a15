#include "AdsFixture.h"
#include "ads/GoogleAds.h"
#include "platform/Log.h"
#include "platform/adnetworks/HouseAdCard.h"
#include "platform/adnetworks/PartnerAdNetwork.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"

namespace {
using ads::AdShowResult;
using ads::GoogleAds;
using namespace platform::adnet;

class GoogleAdsTest : public ads_test::AdsTest {
 protected:
  GoogleAds* ComeUp() {
    // A tenth of a second is about 6 frames at 60 per second: the single frame below leaves the
    // request pending, and the 10 frames in ComeUpLoaded outlast it.
    SetCompletionDelay(0.1f);
    auto* ad = world().CreateObject("Ads")->AddComponent<GoogleAds>();
    ad->androidAppId = "app-1";
    ad->androidUnitId = "unit-1";
    Frames(1);  // onStart: registers, initialises, requests
    return ad;
  }
  GoogleAds* ComeUpLoaded() {
    GoogleAds* ad = ComeUp();
    Frames(10);
    EXPECT_TRUE(ad->IsReady());
    return ad;
  }
  // The ASSERT macros need a function returning void, and a failure leaves only Press; the calling
  // test goes on.
  static void Press(const char* id) {
    platform::Button* button = platform::EventSystem::Get().FindButton(id);
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << id;
    button->Click();
  }
};

TEST_F(GoogleAdsTest, RequestCarriesExactlyTheKeywordBirthdayChildFlagAndPartnerExtras) {
  GoogleAds* ad = ComeUp();
  ASSERT_TRUE(ad->googleInterstitialAd);
  EXPECT_EQ(ad->googleInterstitialAd->adUnitId(), "unit-1");
  const auto& request = ad->googleInterstitialAd->lastRequest();
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->keywords, std::vector<std::string>{"game"});
  EXPECT_EQ(request->birthday, (AdDate{1985, 1, 1}));
  EXPECT_EQ(request->childDirected, std::optional<bool>(false));
  EXPECT_EQ(request->mediationExtras,
            (std::vector<MediationExtras>{{PartnerAdNetwork::kNetworkName, {"android_v_ad1"}}}));
  EXPECT_EQ(PartnerAdNetwork::consentStatus(), ConsentStatus::Accepted);
  EXPECT_EQ(PartnerAdNetwork::consentVersion(), PartnerAdNetwork::GetCurrentConsentMessageVersion());
}

TEST_F(GoogleAdsTest, CloseIsReportedInTheNextFrameNeverInsideTheEvent) {
  platform::LogCapture log;
  GoogleAds* ad = ComeUpLoaded();
  EXPECT_TRUE(log.Contains("HandleBasedVideoLoaded"));
  ad->Show(Recorder());
  EXPECT_TRUE(log.Contains("HandleBasedVideoOpened"));
  ASSERT_NE(HouseAdCard::Current(), nullptr);
  Press("AdClose");  // at once: an interstitial can be closed from its start
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(log.Contains("HandleBasedVideoClosed:{}"));
  EXPECT_FALSE(ad->googleInterstitialAd);
  // The close has only stored its outcome here; the next frame hands it to the callback and sets
  // the state back to Failed.
  EXPECT_EQ(ad->state, AdShowResult::Finished);

  Frames(1);
  EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Finished});
  EXPECT_EQ(ad->state, AdShowResult::Failed);
  Frames(5);
  // Still one result after five more frames: a close is reported once.
  EXPECT_EQ(results.size(), 1u);

  // Right after a close nothing is ready, and asking starts the next request.
  EXPECT_FALSE(ad->IsReady());
  EXPECT_TRUE(ad->googleInterstitialAd);
}

TEST_F(GoogleAdsTest, ASecondShowReplacesTheCallbackOfTheFirst) {
  GoogleAds* ad = ComeUpLoaded();
  std::vector<AdShowResult> first;
  ad->Show([&](AdShowResult r) { first.push_back(r); });
  Press("AdClose");
  ad->Show(Recorder());  // before the close was reported: nothing is loaded now
  Frames(2);
  EXPECT_TRUE(first.empty());
  // The close had stored Finished, yet the second callback receives a single Failed, and the first
  // callback is never called.
  EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Failed});
}

TEST_F(GoogleAdsTest, FailedLoadDropsTheObjectAndTheNextQuestionAsksAgain) {
  // Set before ComeUp, because the request goes out during the frame that ComeUp runs.
  SetAdNetworkMode(AdNetworkMode::Fail);
  platform::LogCapture log;
  GoogleAds* ad = ComeUp();
  Frames(10);
  EXPECT_TRUE(log.Contains("HandleBasedVideoFailedToLoadNo fill."));
  EXPECT_FALSE(ad->googleInterstitialAd);
  ad->Show(Recorder());
  // No frame runs between Show and this check: with no ad object the failure is reported at once.
  EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Failed});
  EXPECT_FALSE(ad->IsReady());
  EXPECT_TRUE(ad->googleInterstitialAd);  // a new request is under way
}

TEST_F(GoogleAdsTest, WithoutANetworkNoObjectIsMadeAndEveryQuestionTriesAgain) {
  platform::System::SetOfflineOverride(true);
  GoogleAds* ad = ComeUp();
  EXPECT_FALSE(ad->googleInterstitialAd);
  EXPECT_FALSE(ad->IsReady());
  EXPECT_FALSE(ad->googleInterstitialAd);
  platform::System::SetOfflineOverride(false);
  // Still false with the network back, because this call only starts a request, which needs time
  // to load.
  EXPECT_FALSE(ad->IsReady());
  EXPECT_TRUE(ad->googleInterstitialAd);
}

TEST_F(GoogleAdsTest, TheMinuteCheckRequestsWhenNoneAndOnlyAsksWhileLoading) {
  SetAdNetworkMode(AdNetworkMode::Off);  // loads never answer
  GoogleAds* ad = ComeUp();
  // Kept so that the test can tell this request's object from a later one.
  auto loading = ad->googleInterstitialAd;
  ASSERT_TRUE(loading);
  ad->time = 0;  // the check is due
  Frames(1);
  EXPECT_EQ(ad->googleInterstitialAd, loading);  // still the same object
  // Removing the object by hand leaves the provider with no request, the case in which the check
  // must make a new one.
  ad->googleInterstitialAd->Destroy();
  ad->googleInterstitialAd.reset();
  ad->time = 0;
  Frames(1);
  EXPECT_TRUE(ad->googleInterstitialAd);
  EXPECT_NE(ad->googleInterstitialAd, loading);
  // `time` is a deadline on the platform clock: 0 made the check due, and running it moved the
  // deadline more than 59 seconds ahead.
  EXPECT_GT(ad->time, platform::Time::time() + 59);
}

TEST_F(GoogleAdsTest, DestroyingTheProviderEmptiesTheRegistry) {
  GoogleAds* ad = ComeUpLoaded();
  // Without this check, the false after the destruction could also come from a provider that was
  // never registered.
  EXPECT_TRUE(ads::AdsManager::IsReady());
  world().Destroy(ad->gameObject());
  EXPECT_FALSE(ads::AdsManager::IsReady());
}

}  // namespace
