/*
 * Keeps an ordered list of weak provider handles in one lazily created instance, behind static
 * calls. Readiness and shows both go through FirstReady, so list order decides which provider
 * wins.
 */
#include "ads/AdsManager.h"

#include "ads/IAd.h"
#include "platform/System.h"
#include "platform/prefs/PlayerPrefs.h"

namespace ads {

namespace {
constexpr const char* kNoAdsKey = "NoAds";

void Report(const AdShowCallback& callback, AdShowResult result) {
  if (callback) callback(result);
}
}  // namespace

std::unique_ptr<AdsManager> AdsManager::instance;

AdsManager& AdsManager::GetInstance() {
  if (!instance) instance = std::make_unique<AdsManager>();
  return *instance;
}

// The order is a position at the time of the call, not a sort key. With one entry in the list,
// order 0 goes in front of it, while order 1 or -1 is appended.
void AdsManager::AddIAd(std::shared_ptr<IAd> ad) {
  if (!ad) return;
  auto& list = GetInstance().ads;
  const int order = ad->OrderId();
  if (order >= 0 && order < static_cast<int>(list.size()))
    list.insert(list.begin() + order, ad);
  else
    list.push_back(ad);
}

bool AdsManager::IsReady() { return GetInstance().PIsReady(); }

void AdsManager::Show(AdShowCallback closeCallBack, bool isForce) { GetInstance().PShow(closeCallBack, isForce); }

bool AdsManager::IsNoAds() { return platform::PlayerPrefs::GetInt(kNoAdsKey, 0) == 1; }

void AdsManager::IsNoAds(bool value) {
  platform::PlayerPrefs::SetInt(kNoAdsKey, value ? 1 : 0);
  platform::PlayerPrefs::Save();
}

void AdsManager::Destroy() { instance.reset(); }

std::shared_ptr<IAd> AdsManager::FirstReady() {
  // Copy first: asking a provider may run code that registers or drops providers.
  const auto snapshot = ads;
  // Expired handles are skipped, and the returned shared pointer keeps the provider alive while
  // the caller uses it.
  for (const auto& weak : snapshot)
    if (auto ad = weak.lock(); ad && ad->IsReady()) return ad;
  return nullptr;
}

bool AdsManager::PIsReady() { return FirstReady() != nullptr; }

void AdsManager::PShow(const AdShowCallback& closeCallBack, bool isForce) {
  // A refusal is reported through the callback before PShow returns, so callers must be ready for
  // an outcome during the call itself.
  if (!isForce && IsNoAds()) return Report(closeCallBack, AdShowResult::Failed);
  if (!platform::System::NetworkReachable()) return Report(closeCallBack, AdShowResult::Failed);
  if (auto ad = FirstReady()) return ad->Show(closeCallBack);
  Report(closeCallBack, AdShowResult::Failed);
}

}  // namespace ads
