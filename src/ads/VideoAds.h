#pragma once
// The video ad provider: tried first (OrderId 0). Brings the video network up with the game id,
// answers readiness for one placement and shows a video there. The registry's callback hears
// only Skipped or Finished, once, when a shown video ends; failures are dropped.
#include <string>

#include "ads/IAd.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace ads {

class VideoAds : public platform::Behaviour<VideoAds>, public IAd {
 public:
  std::string adsIosGameId;      // not read on this platform
  std::string adsAndroidGameId;  // the id the network is initialised with
  std::string placementID = "video";

  int OrderId() const override { return 0; }
  void Show(AdShowCallback closeCallBack) override;
  AdsManager::AdsType AdType() const override { return AdsManager::AdsType::VIDEO_AD; }
  bool IsReady() override;

  void onStart() override;
  void onDestroy() override;

 private:
  platform::Routine IEInitialize();
  void PShowVideo(const AdShowCallback& action);
  void PShowAdvertisement();
  void PShowAdvertisement(const AdShowCallback& action);
};

}  // namespace ads
