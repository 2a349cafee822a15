/*
 * Checks in what order the static AdsManager asks its providers, when it refuses a show and what
 * the caller is told. Fake providers write each readiness question and each show into one shared
 * journal, so a test can compare the exact sequence of calls, including calls that must not
 * happen. Outcomes arrive through the fixture's Recorder. Because registry and stored flag outlive
 * a single call, the looping tests reset what they depend on before each round and clear the
 * journal just before the call they examine.
 */
#include <memory>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/IAd.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
using ads::AdShowResult;
using ads::AdsManager;

// A provider that answers readiness as told and writes every question into a shared journal.
class FakeAd : public ads::IAd {
 public:
  // The journal is held by reference and belongs to the fixture, which must outlive the provider.
  // In ready(ready) the outer name is the field and the inner one the parameter.
  FakeAd(std::string name, int order, bool ready, std::vector<std::string>& journal)
      : name_(std::move(name)), order_(order), ready(ready), journal_(journal) {}
  int OrderId() const override { return order_; }
  void Show(ads::AdShowCallback closeCallBack) override {
    journal_.push_back(name_ + ".Show");
    if (closeCallBack) closeCallBack(AdShowResult::Finished);
  }
  AdsManager::AdsType AdType() const override {
    // Order 0 goes with the video type and any other order with the Google type, so a test picks
    // both through one number.
    return order_ == 0 ? AdsManager::AdsType::VIDEO_AD : AdsManager::AdsType::GOOGLE_AD;
  }
  bool IsReady() override {
    journal_.push_back(name_ + ".IsReady");
    return ready;
  }

 private:
  std::string name_;
  int order_;

 public:
  // Fields are initialised in the order of declaration, so this one stands between order_ and
  // journal_ as in the constructor's list.
  bool ready;

 private:
  std::vector<std::string>& journal_;
};

class AdsManagerTest : public ads_test::AdsTest {
 protected:
  std::shared_ptr<FakeAd> Register(const std::string& name, int order, bool ready) {
    auto ad = std::make_shared<FakeAd>(name, order, ready, journal);
    AdsManager::AddIAd(ad);
    // The registry holds no owning reference, so without this entry the provider would be freed
    // once the caller drops the returned pointer.
    keep.push_back(ad);
    return ad;
  }
  // The video provider goes in first, so keep.front() is the video provider after a fresh
  // registration.
  void RegisterBoth(bool videoReady, bool interstitialReady) {
    Register("video", 0, videoReady);
    Register("interstitial", 1, interstitialReady);
  }
  std::vector<std::string> journal;
  std::vector<std::shared_ptr<FakeAd>> keep;
};

using Journal = std::vector<std::string>;

TEST_F(AdsManagerTest, VideoProviderComesFirstWhicheverRegistersFirst) {
  for (bool interstitialFirst : {true, false}) {
    SCOPED_TRACE(interstitialFirst ? "interstitial registers first" : "video registers first");
    AdsManager::Destroy();
    keep.clear();
    if (interstitialFirst) {
      Register("interstitial", 1, false);
      Register("video", 0, false);
    } else {
      RegisterBoth(false, false);
    }
    journal.clear();
    // With neither provider ready the manager has to go through both, which puts the whole order
    // into the journal.
    EXPECT_FALSE(AdsManager::IsReady());
    EXPECT_EQ(journal, (Journal{"video.IsReady", "interstitial.IsReady"}));
  }
}

// With both ready, video is asked and shown and the interstitial is not even asked. With neither
// ready, both are asked, nothing is shown and the caller still gets one Failed.
TEST_F(AdsManagerTest, ReadinessStopsAtTheFirstReadyProvider) {
  struct Case {
    bool videoReady, interstitialReady;
    Journal expected;
  };
  const Case cases[] = {
      {true, true, {"video.IsReady", "video.Show"}},
      {false, true, {"video.IsReady", "interstitial.IsReady", "interstitial.Show"}},
      {false, false, {"video.IsReady", "interstitial.IsReady"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "video " << c.videoReady << ", interstitial " << c.interstitialReady);
    AdsManager::Destroy();
    keep.clear();
    RegisterBoth(c.videoReady, c.interstitialReady);
    journal.clear();
    results.clear();
    AdsManager::Show(Recorder(), false);
    EXPECT_EQ(journal, c.expected);
    const bool shown = c.videoReady || c.interstitialReady;
    EXPECT_EQ(results, std::vector<AdShowResult>{shown ? AdShowResult::Finished : AdShowResult::Failed});
  }
}

TEST_F(AdsManagerTest, OnlyAStoredOneMeansNoAdsAndForceLiftsIt) {
  struct Case {
    int stored;  // -1: no entry
    bool force;
    bool shown;
  };
  const Case cases[] = {{-1, false, true}, {0, false, true}, {2, false, true}, {1, false, false}, {1, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "NoAds " << c.stored << ", force " << c.force);
    // Removes the value of the round before, so that the -1 case really runs without an entry.
    platform::PlayerPrefs::DeleteKey("NoAds");
    if (c.stored >= 0) platform::PlayerPrefs::SetInt("NoAds", c.stored);
    AdsManager::Destroy();
    keep.clear();
    RegisterBoth(true, true);
    journal.clear();
    results.clear();
    AdsManager::Show(Recorder(), c.force);
    EXPECT_EQ(AdsManager::IsNoAds(), c.stored == 1);
    // A refused show asks no provider at all, yet the callback still gets Failed. With 1 stored
    // and force set, the video is shown although IsNoAds still answers true.
    EXPECT_EQ(journal, (c.shown ? Journal{"video.IsReady", "video.Show"} : Journal{}));
    EXPECT_EQ(results, std::vector<AdShowResult>{c.shown ? AdShowResult::Finished : AdShowResult::Failed});
  }
}

// The default of -1 tells a missing entry from a stored 0, and reloading before each read makes
// the value come from disk instead of memory.
TEST_F(AdsManagerTest, WritingTheFlagStoresOneOrZeroOnDisk) {
  AdsManager::IsNoAds(true);
  platform::PlayerPrefs::Reload();  // what a new launch would read
  EXPECT_EQ(platform::PlayerPrefs::GetInt("NoAds", -1), 1);
  AdsManager::IsNoAds(false);
  platform::PlayerPrefs::Reload();
  EXPECT_EQ(platform::PlayerPrefs::GetInt("NoAds", -1), 0);
}

// Force lifts the stored flag but not the network condition: both providers are ready here, and
// still neither is asked.
TEST_F(AdsManagerTest, WithoutANetworkEvenAForcedShowFailsWithoutAskingAnyone) {
  platform::System::SetOfflineOverride(true);
  RegisterBoth(true, true);
  for (bool force : {false, true}) {
    SCOPED_TRACE(force ? "forced" : "not forced");
    journal.clear();
    results.clear();
    AdsManager::Show(Recorder(), force);
    EXPECT_EQ(journal, Journal{});
    EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Failed});
  }
  AdsManager::Show(nullptr, true);  // no callback: nothing to report to, nothing breaks
  EXPECT_EQ(journal, Journal{});
}

TEST_F(AdsManagerTest, DestroyEmptiesTheRegistryUntilAProviderRegistersAgain) {
  RegisterBoth(true, true);
  // Shows that the providers were usable, so the refusals below come from Destroy. They also stay
  // alive in keep, which rules out that they merely expired. This question writes to the journal,
  // hence the clear below.
  ASSERT_TRUE(AdsManager::IsReady());
  AdsManager::Destroy();
  journal.clear();
  EXPECT_FALSE(AdsManager::IsReady());
  AdsManager::Show(Recorder(), true);
  EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Failed});
  EXPECT_EQ(journal, Journal{});  // the old providers are no longer tried
  Register("interstitial", 1, true);
  EXPECT_TRUE(AdsManager::IsReady());
}

TEST_F(AdsManagerTest, AProviderGoneFromMemoryIsSkipped) {
  RegisterBoth(true, true);
  // Drops the last owner, leaving the registry with an entry whose provider no longer exists; it
  // must pass over it and ask the next one.
  keep.front().reset();  // the video provider is freed without unregistering
  journal.clear();
  EXPECT_TRUE(AdsManager::IsReady());
  EXPECT_EQ(journal, Journal{"interstitial.IsReady"});
}

}  // namespace
