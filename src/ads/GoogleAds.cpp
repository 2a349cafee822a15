/*
 * Holds at most one interstitial and reports its closing to whoever asked for the show. onStart
 * registers with AdsManager, sets up the network and requests the first ad; IsReady requests
 * another when none is held. Closing sets state and drops the ad, and a later onUpdate passes
 * Finished to the stored callback, so that callback runs in the frame loop and not inside the
 * network's event.
 */
#include "ads/GoogleAds.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/System.h"
#include "platform/adnetworks/PartnerAdNetwork.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace ads {

namespace {
using namespace platform::adnet;

constexpr const char* kRequestKeyword = "game";
constexpr AdDate kRequestBirthday{1985, 1, 1};
constexpr const char* kPartnerPlacement = "android_v_ad1";

nlohmann::json ToJson(const AdEventArgs&) { return nlohmann::json::object(); }
}  // namespace

void GoogleAds::onStart() {
  AdsManager::AddIAd(std::dynamic_pointer_cast<IAd>(shared_from_this()));
  InitializeMobileAds();
  time = platform::Time::time() + timeInterval;
}

void GoogleAds::InitializeMobileAds() {
  MobileAds::Initialize(androidAppId);
  // Mediation comes before the request, because CreateAdRequest copies the extras collected so
  // far.
  InitMediation();
  RequestInterstitial();
}

void GoogleAds::InitMediation() {
  const std::string version = PartnerAdNetwork::GetCurrentConsentMessageVersion();
  PartnerAdNetwork::UpdateConsentStatus(ConsentStatus::Accepted, version);
  mediationExtras.push_back(PartnerAdNetwork::InterstitialMediationExtras({kPartnerPlacement}));
}

AdRequest GoogleAds::CreateAdRequest() const {
  AdRequest::Builder builder;
  builder.AddKeyword(kRequestKeyword).SetBirthday(kRequestBirthday).TagForChildDirectedTreatment(false);
  for (const auto& extras : mediationExtras) builder.AddMediationExtras(extras);
  return builder.Build();
}

void GoogleAds::DestroyInterstitial() {
  if (!googleInterstitialAd) return;
  googleInterstitialAd->Destroy();
  googleInterstitialAd.reset();
}

void GoogleAds::RequestInterstitial() {
  // The old ad goes first, even when there is no network; then none is held and a later IsReady
  // tries again.
  DestroyInterstitial();
  if (!platform::System::NetworkReachable()) return;
  googleInterstitialAd = InterstitialAd::Create(androidUnitId);
  // Handlers hold a weak handle: the network may outlive this component.
  platform::Ref<GoogleAds> self(this);
  // Both lambdas are generic because the failure event passes AdFailedToLoadEventArgs and the
  // others AdEventArgs.
  auto bind = [self](auto handler) {
    return [self, handler](InterstitialAd* sender, const auto& args) {
      if (GoogleAds* ads = self.get()) (ads->*handler)(sender, args);
    };
  };
  googleInterstitialAd->OnAdLoaded.Subscribe(bind(&GoogleAds::HandleBasedVideoLoaded));
  googleInterstitialAd->OnAdFailedToLoad.Subscribe(bind(&GoogleAds::HandleBasedVideoFailedToLoad));
  googleInterstitialAd->OnAdOpening.Subscribe(bind(&GoogleAds::HandleBasedVideoOpened));
  googleInterstitialAd->OnAdClosed.Subscribe(bind(&GoogleAds::HandleBasedVideoClosed));
  googleInterstitialAd->OnAdLeavingApplication.Subscribe(bind(&GoogleAds::HandleBasedVideoLeftApplication));
  // Loading starts only after the subscriptions, so no outcome can be missed.
  googleInterstitialAd->LoadAd(CreateAdRequest());
}

bool GoogleAds::IsReady() {
  // An ad still loading answers false and is left alone. The call that starts a new request also
  // answers false.
  if (googleInterstitialAd) return googleInterstitialAd->IsLoaded();
  RequestInterstitial();
  return false;
}

void GoogleAds::Show(AdShowCallback closeCallBack) {
  mCloseCallBack = std::move(closeCallBack);
  if (googleInterstitialAd && googleInterstitialAd->IsLoaded()) {
    googleInterstitialAd->Show();
    return;
  }
  // Moved out and cleared before the call, so a callback that calls Show again can store a new one
  // without losing it.
  AdShowCallback callback = std::move(mCloseCallBack);
  mCloseCallBack = nullptr;
  if (callback) callback(AdShowResult::Failed);
}

void GoogleAds::onUpdate() {
  const float now = platform::Time::time();
  // If timeInterval were 30, a check at 100.5 would put the next one at the first frame after
  // 130.5.
  if (time < now) {
    IsReady();  // requests a new interstitial when there is none
    time = now + timeInterval;
  }
  // Finished marks a close not yet delivered; Failed doubles as the value for nothing to deliver.
  if (state == AdShowResult::Finished) {
    AdShowCallback callback = std::move(mCloseCallBack);
    mCloseCallBack = nullptr;
    if (callback) callback(AdShowResult::Finished);
    state = AdShowResult::Failed;
  }
}

void GoogleAds::HandleBasedVideoLoaded(InterstitialAd*, const AdEventArgs&) {
  platform::Log::Info("HandleBasedVideoLoaded");
}

void GoogleAds::HandleBasedVideoFailedToLoad(InterstitialAd*, const AdFailedToLoadEventArgs& args) {
  platform::Log::Error("HandleBasedVideoFailedToLoad" + args.Message);
  // A failed ad that stayed held would answer not loaded and keep IsReady from requesting a new
  // one.
  DestroyInterstitial();
}

void GoogleAds::HandleBasedVideoOpened(InterstitialAd*, const AdEventArgs&) {
  platform::Log::Info("HandleBasedVideoOpened");
}

void GoogleAds::HandleBasedVideoClosed(InterstitialAd*, const AdEventArgs& args) {
  state = AdShowResult::Finished;
  DestroyInterstitial();
  platform::Log::Info("HandleBasedVideoClosed:" + ToJson(args).dump());
}

void GoogleAds::HandleBasedVideoLeftApplication(InterstitialAd*, const AdEventArgs&) {
  platform::Log::Info("HandleBasedVideoLeftApplication event received");
}

void GoogleAds::onDestroy() {
  DestroyInterstitial();
  // Clears the registry for the other provider too, not just for this one.
  AdsManager::Destroy();
}

}  // namespace ads
