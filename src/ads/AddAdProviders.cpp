/*
 * Builds the scene object that carries both ad providers and copies the given settings into them.
 * The house-ad tag is handed over as a function rather than a finished text, so the language need
 * not be settled yet.
 */
#include "ads/AddAdProviders.h"

#include "ads/GoogleAds.h"
#include "ads/VideoAds.h"
#include "platform/adnetworks/HouseAdCard.h"
#include "platform/core/World.h"
#include "services/QX03LanguageManager.h"

namespace ads {

platform::SceneObject* AddAdProviders(platform::SceneObject* parent, const AdProviderSettings& settings) {
  platform::SceneObject* obj = platform::World::Get().CreateObject("Ads", parent);
  // The house-ad card's tag in the player's language.
  platform::adnet::SetHouseAdTag([] { return services::QX03LanguageManager::Instance()->GetString("广告"); });

  auto* video = obj->AddComponent<VideoAds>();
  video->adsIosGameId = settings.videoIosGameId;
  video->adsAndroidGameId = settings.videoAndroidGameId;
  video->placementID = settings.videoPlacementId;

  // GoogleAds reads its app and unit id from onStart on, so they have to be set before it starts.
  auto* interstitial = obj->AddComponent<GoogleAds>();
  interstitial->iosAppId = settings.interstitialIosAppId;
  interstitial->iosUnitId = settings.interstitialIosUnitId;
  interstitial->androidAppId = settings.interstitialAndroidAppId;
  interstitial->androidUnitId = settings.interstitialAndroidUnitId;
  return obj;
}

}  // namespace ads
