/*
 * Joins the ad registry first and brings the network up afterwards in a routine, so readiness
 * answers false until that is done. A show passes through three steps: Show wraps the callback in
 * a filter, PShowVideo checks the network and the placement, and PShowAdvertisement hands the
 * request over. No progress is stored here; every step asks the network afresh.
 */
#include "ads/VideoAds.h"

#include "platform/Log.h"
#include "platform/adnetworks/VideoAdNetwork.h"
#include "platform/core/World.h"

namespace ads {

namespace {
using platform::adnet::VideoAdNetwork;

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

void LogValue(const char* prefix, bool value) { platform::Log::Info(prefix + TrueFalse(value)); }
}  // namespace

void VideoAds::onStart() {
  AdsManager::AddIAd(std::dynamic_pointer_cast<IAd>(shared_from_this()));
  platform::World::Get().scheduler().Start(this, IEInitialize());
}

platform::Routine VideoAds::IEInitialize() {
  const bool supported = VideoAdNetwork::IsSupported();
  LogValue("Zarvo AD isSupported: ", supported);
  if (!supported) co_return;
  const bool initialized = VideoAdNetwork::IsInitialized();
  LogValue("Zarvo AD isInitialized: ", initialized);
  // A network that is already up is left as it is, debug mode included.
  if (initialized) co_return;
  VideoAdNetwork::Initialize(adsAndroidGameId);
  VideoAdNetwork::SetDebugMode(false);
  while (!VideoAdNetwork::IsInitialized()) co_await platform::EndOfFrame{};
  platform::Log::Info("Zarvo AD initialised");
}

bool VideoAds::IsReady() {
  const bool supported = VideoAdNetwork::IsSupported();
  LogValue("Zarvo AD isSupported: ", supported);
  if (!supported) return false;
  const bool initialized = VideoAdNetwork::IsInitialized();
  LogValue("Zarvo AD isInitialized: ", initialized);
  if (!initialized) return false;
  LogValue("Zarvo AD IsReady1。", VideoAdNetwork::IsReady(placementID));
  // Only logged: the answer returned depends on the placement alone.
  LogValue("Zarvo AD IsReady2。", VideoAdNetwork::IsReady());
  return VideoAdNetwork::IsReady(placementID);
}

void VideoAds::Show(AdShowCallback closeCallBack) {
  // Failures are not the registry's business: only a shown video reports.
  AdShowCallback forwarder = [closeCallBack](AdShowResult result) {
    if (result != AdShowResult::Failed && closeCallBack) closeCallBack(result);
  };
  PShowVideo(forwarder);
}

void VideoAds::PShowVideo(const AdShowCallback& action) {
  // These refusals report Failed, which the forwarder made in Show drops, while a placement that
  // is not ready returns without calling at all. To the registry both look the same: silence.
  if (!VideoAdNetwork::IsSupported() || !VideoAdNetwork::IsInitialized() || VideoAdNetwork::IsShowing()) {
    if (action) action(AdShowResult::Failed);
    return;
  }
  if (!VideoAdNetwork::IsReady(placementID)) return;
  if (action)
    PShowAdvertisement(action);
  else
    PShowAdvertisement();
}

void VideoAds::PShowAdvertisement() { VideoAdNetwork::Show(placementID); }

void VideoAds::PShowAdvertisement(const AdShowCallback& action) {
  platform::adnet::VideoShowOptions options;
  options.resultCallback = [action](platform::adnet::VideoShowResult result) {
    // The result crosses over by number, so both enums must give the same outcome the same value.
    // The lambda holds its own copy of the callback, because the result arrives after the
    // reference passed in may be gone.
    action(static_cast<AdShowResult>(static_cast<int>(result)));
  };
  VideoAdNetwork::Show(placementID, options);
}

void VideoAds::onDestroy() { AdsManager::Destroy(); }

}  // namespace ads
