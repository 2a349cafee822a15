/*
 * Plays the part of an interstitial network with no real SDK behind it: requests are built, loads
 * are timed and shows put up a house-ad card. LoadAd schedules CompleteLoad, which raises loaded
 * or failed-to-load; Show then raises opening, and the card's callbacks raise leaving-application
 * and closed. The application id is shared by all interstitials and is checked when a load
 * completes. Scheduled and card callbacks hold weak pointers, so a pending load or an open card
 * does not keep an interstitial alive.
 */
#include "platform/adnetworks/InterstitialAdNetwork.h"

#include "platform/Log.h"
#include "platform/System.h"
#include "platform/adnetworks/AdNetworkSettings.h"
#include "platform/adnetworks/HouseAdCard.h"
#include "platform/core/World.h"

namespace platform::adnet {

namespace {
std::optional<std::string> gAppId;
}  // namespace

// Keywords and mediation extras accumulate over calls, while a second birthday or child tag
// replaces the first.
AdRequest::Builder& AdRequest::Builder::AddKeyword(std::string keyword) {
  request_.keywords.push_back(std::move(keyword));
  return *this;
}
AdRequest::Builder& AdRequest::Builder::SetBirthday(AdDate date) {
  request_.birthday = date;
  return *this;
}
AdRequest::Builder& AdRequest::Builder::TagForChildDirectedTreatment(bool childDirected) {
  request_.childDirected = childDirected;
  return *this;
}
AdRequest::Builder& AdRequest::Builder::AddMediationExtras(MediationExtras extras) {
  request_.mediationExtras.push_back(std::move(extras));
  return *this;
}

void MobileAds::Initialize(const std::string& appId) {
  if (appId.empty()) {
    Log::Error("interstitial network: initialise without an application id; requests will fail");
    return;
  }
  gAppId = appId;
}

bool MobileAds::IsInitialized() { return gAppId.has_value(); }
void MobileAds::Reset() { gAppId.reset(); }

std::shared_ptr<InterstitialAd> InterstitialAd::Create(const std::string& adUnitId) {
  return std::make_shared<InterstitialAd>(adUnitId);
}

void InterstitialAd::LoadAd(const AdRequest& request) {
  if (destroyed_) {
    Log::Error("interstitial network: load of a destroyed interstitial");
    return;
  }
  lastRequest_ = request;
  loaded_ = false;
  loading_ = true;
  // Numbers this load so that an older answer can be told apart: after two quick calls the pending
  // answers carry 1 and 2, and only 2 matches loadNumber_.
  const long number = ++loadNumber_;
  if (GetAdNetworkMode() == AdNetworkMode::Off) return;  // never answers
  std::weak_ptr<InterstitialAd> weak = weak_from_this();
  World::Get().scheduler().Invoke(nullptr, CompletionDelay(), [weak, number] {
    if (auto self = weak.lock()) self->CompleteLoad(number);
  });
}

void InterstitialAd::CompleteLoad(long loadNumber) {
  if (destroyed_ || !loading_ || loadNumber != loadNumber_) return;
  loading_ = false;
  // The first check that fails picks the message. Conditions are those at completion, so an
  // Initialize made while the load was pending still counts.
  if (!MobileAds::IsInitialized()) return FailLoad("Internal error: the SDK is not initialised.");
  if (adUnitId_.empty()) return FailLoad("Invalid request: no ad unit id.");
  if (!System::NetworkReachable()) return FailLoad("Network error.");
  if (GetAdNetworkMode() == AdNetworkMode::Fail) return FailLoad("No fill.");
  loaded_ = true;
  OnAdLoaded.Raise(this, {});
}

void InterstitialAd::FailLoad(const std::string& message) {
  // A handler may drop the last outside reference; this one keeps the event alive until Raise
  // returns.
  auto keepAlive = shared_from_this();
  OnAdFailedToLoad.Raise(this, {message});
}

void InterstitialAd::Show() {
  // shown_ is never reset, so an interstitial that was shown cannot be shown again even after
  // another LoadAd; a new object is needed.
  if (!IsLoaded() || shown_) {
    Log::Error("interstitial network: show of an interstitial that is not loaded");
    return;
  }
  std::weak_ptr<InterstitialAd> weak = weak_from_this();
  auto onEnd = [weak](HouseAdOutcome) {
    // However the card went away, for the network the interstitial is closed.
    if (auto self = weak.lock(); self && !self->destroyed_) self->OnAdClosed.Raise(self.get(), {});
  };
  auto onCardPressed = [weak] {
    if (auto self = weak.lock(); self && !self->destroyed_) self->OnAdLeavingApplication.Raise(self.get(), {});
  };
  // Without a card the state stays as it was, so the loaded interstitial can still be shown later.
  if (!HouseAdCard::Open(HouseAdKind::Interstitial, onEnd, onCardPressed)) return;
  shown_ = true;
  loaded_ = false;  // an interstitial is shown once
  auto keepAlive = shared_from_this();
  OnAdOpening.Raise(this, {});
}

void InterstitialAd::Destroy() {
  destroyed_ = true;
  loaded_ = loading_ = false;
  OnAdLoaded.Clear();
  OnAdFailedToLoad.Clear();
  OnAdOpening.Clear();
  OnAdClosed.Clear();
  OnAdLeavingApplication.Clear();
}

}  // namespace platform::adnet
