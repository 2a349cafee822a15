#pragma once
// The ids the ad providers are set up with in the game scene. The defaults are the ids of this
// game on the stand-in networks; a build for real networks passes its own settings.
#include <string>

namespace ads {

inline constexpr const char* kDefaultVideoIosGameId = "skewers-ios-video";
inline constexpr const char* kDefaultVideoAndroidGameId = "skewers-android-video";
inline constexpr const char* kDefaultVideoPlacementId = "video";
inline constexpr const char* kDefaultInterstitialIosAppId = "skewers-ios-app";
inline constexpr const char* kDefaultInterstitialIosUnitId = "skewers-ios-interstitial";
inline constexpr const char* kDefaultInterstitialAndroidAppId = "skewers-android-app";
inline constexpr const char* kDefaultInterstitialAndroidUnitId = "skewers-android-interstitial";

struct AdProviderSettings {
  std::string videoIosGameId = kDefaultVideoIosGameId;
  std::string videoAndroidGameId = kDefaultVideoAndroidGameId;
  std::string videoPlacementId = kDefaultVideoPlacementId;
  std::string interstitialIosAppId = kDefaultInterstitialIosAppId;
  std::string interstitialIosUnitId = kDefaultInterstitialIosUnitId;
  std::string interstitialAndroidAppId = kDefaultInterstitialAndroidAppId;
  std::string interstitialAndroidUnitId = kDefaultInterstitialAndroidUnitId;
};

}  // namespace ads
