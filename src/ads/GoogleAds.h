#pragma once
// The interstitial ad provider: tried after the video provider (OrderId 1). Keeps at most one
// interstitial, requests a new one after a close or a failed load (at the latest every 60 s),
// and reports Finished in the frame after the player closed the ad, never inside the event.
#include <memory>
#include <string>
#include <vector>

#include "ads/IAd.h"
#include "platform/adnetworks/InterstitialAdNetwork.h"
#include "platform/core/Component.h"

namespace ads {

class GoogleAds : public platform::Behaviour<GoogleAds>, public IAd {
 public:
  using InterstitialAd = platform::adnet::InterstitialAd;

  std::string iosAppId;       // not read on this platform
  std::string iosUnitId;      // not read on this platform
  std::string androidAppId;   // the id the network is initialised with
  std::string androidUnitId;  // the ad unit of every request

  std::shared_ptr<InterstitialAd> googleInterstitialAd;  // loading or loaded, or none
  AdShowCallback mCloseCallBack;
  std::vector<platform::adnet::MediationExtras> mediationExtras;
  static constexpr float timeInterval = 60.0f;
  float time = 0;                             // game time of the next readiness check
  AdShowResult state = AdShowResult::Failed;  // Finished while a close waits to be reported

  int OrderId() const override { return 1; }
  void Show(AdShowCallback closeCallBack) override;
  AdsManager::AdsType AdType() const override { return AdsManager::AdsType::GOOGLE_AD; }
  bool IsReady() override;

  // A new request: keyword "game", birthday 1985-01-01, not child-directed, every extra.
  platform::adnet::AdRequest CreateAdRequest() const;

  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

  void HandleBasedVideoLoaded(InterstitialAd* sender, const platform::adnet::AdEventArgs& args);
  void HandleBasedVideoFailedToLoad(InterstitialAd* sender, const platform::adnet::AdFailedToLoadEventArgs& args);
  void HandleBasedVideoOpened(InterstitialAd* sender, const platform::adnet::AdEventArgs& args);
  void HandleBasedVideoClosed(InterstitialAd* sender, const platform::adnet::AdEventArgs& args);
  void HandleBasedVideoLeftApplication(InterstitialAd* sender, const platform::adnet::AdEventArgs& args);

 private:
  void InitializeMobileAds();
  void InitMediation();
  void RequestInterstitial();
  void DestroyInterstitial();
};

}  // namespace ads
