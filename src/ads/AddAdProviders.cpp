#include "ads/AddAdProviders.h"

#include "ads/GoogleAds.h"
#include "ads/VideoAds.h"
#include "platform/core/World.h"

namespace ads {

platform::SceneObject* AddAdProviders(platform::SceneObject* parent, const AdProviderSettings& settings) {
  platform::SceneObject* obj = platform::World::Get().CreateObject("Ads", parent);
  auto* video = obj->AddComponent<VideoAds>();
  video->adsIosGameId = settings.videoIosGameId;
  video->adsAndroidGameId = settings.videoAndroidGameId;
  video->placementID = settings.videoPlacementId;

  auto* interstitial = obj->AddComponent<GoogleAds>();
  interstitial->iosAppId = settings.interstitialIosAppId;
  interstitial->iosUnitId = settings.interstitialIosUnitId;
  interstitial->androidAppId = settings.interstitialAndroidAppId;
  interstitial->androidUnitId = settings.interstitialAndroidUnitId;
  return obj;
}

}  // namespace ads
