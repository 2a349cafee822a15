#include "ads/AddAdProviders.h"

#include "ads/GoogleAds.h"
#include "ads/VideoAds.h"
#include "game/GameSprites.h"
#include "platform/ads/HouseAdCard.h"
#include "platform/core/World.h"
#include "services/QX03LanguageManager.h"

namespace ads {

platform::SceneObject* AddAdProviders(platform::SceneObject* parent, const AdProviderSettings& settings) {
  platform::SceneObject* obj = platform::World::Get().CreateObject("Ads", parent);
  // The networks' house-ad card is drawn with the game's own UI art, looked up when it opens.
  platform::adnet::SetHouseAdSpriteSource([](const std::string& name) { return game::GameSprites::UI(name); });
  platform::adnet::SetHouseAdTag([] { return services::QX03LanguageManager::Instance()->GetString("广告"); });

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
