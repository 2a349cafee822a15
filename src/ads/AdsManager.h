#pragma once
// The registry of ad providers and the one way in for the rest of the game.
//
//   ads::AdsManager::IsReady();                 // any provider ready?
//   ads::AdsManager::Show();                    // leave/restart: no callback, not forced
//   ads::AdsManager::Show(callback, isForce);   // callback gets exactly one outcome, if any
//
// Providers register themselves when they come up and drop the whole registry when they are
// destroyed. A stored "NoAds" of 1 refuses shows that are not forced; without a network nothing
// is shown, forced or not.
#include <memory>
#include <vector>

#include "ads/AdShowResult.h"

namespace ads {

class IAd;

class AdsManager {
 public:
  enum class AdsType { VIDEO_AD = 0, GOOGLE_AD = 1 };

  // Inserts the provider at its OrderId when that is inside the list, else appends it.
  static void AddIAd(std::shared_ptr<IAd> ad);
  static bool IsReady();
  static void Show(AdShowCallback closeCallBack = nullptr, bool isForce = false);
  // The stored no-ads flag: only an int 1 under "NoAds" counts; writing saves at once.
  static bool IsNoAds();
  static void IsNoAds(bool value);
  // Drops the registry with all its providers; the next use starts an empty one.
  static void Destroy();

 private:
  static AdsManager& GetInstance();
  bool PIsReady();
  void PShow(const AdShowCallback& closeCallBack, bool isForce);
  // The first live provider that answers ready, asking in list order.
  std::shared_ptr<IAd> FirstReady();

  // Weak: a provider is a scene component and belongs to its scene, not to the registry.
  std::vector<std::weak_ptr<IAd>> ads;
  static std::unique_ptr<AdsManager> instance;
};

}  // namespace ads
