/*
 * Holds the mode and the ok-mode delay of the simulated ad networks in two globals, and answers
 * the card queries from HouseAdCard. A mode change affects what CompletionDelay returns from then
 * on; the chosen ok delay is kept through slow mode and applies again afterwards.
 */
#include "platform/adnetworks/AdNetworkSettings.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/adnetworks/HouseAdCard.h"
#include "platform/adnetworks/InterstitialAdNetwork.h"
#include "platform/adnetworks/PartnerAdNetwork.h"
#include "platform/adnetworks/VideoAdNetwork.h"

namespace platform::adnet {

namespace {
constexpr float kDefaultDelay = 0.5f;
constexpr float kMaxOkDelay = 1.0f;
constexpr float kSlowDelay = 10.0f;

AdNetworkMode gMode = AdNetworkMode::Ok;
float gOkDelay = kDefaultDelay;
}  // namespace

bool SetAdNetworkMode(const std::string& mode) {
  // The enum argument selects the other overload, so this does not recurse; the comma then yields
  // true as the result.
  if (mode == "ok") return SetAdNetworkMode(AdNetworkMode::Ok), true;
  if (mode == "slow") return SetAdNetworkMode(AdNetworkMode::Slow), true;
  if (mode == "fail") return SetAdNetworkMode(AdNetworkMode::Fail), true;
  if (mode == "off") return SetAdNetworkMode(AdNetworkMode::Off), true;
  Log::Error("ad networks: unknown mode \"" + mode + "\" (ok, slow, fail, off); keeping the current one");
  return false;
}

void SetAdNetworkMode(AdNetworkMode mode) { gMode = mode; }
AdNetworkMode GetAdNetworkMode() { return gMode; }

// Out-of-range delays are pulled to the nearer end: 3 becomes 1 and -1 becomes 0.
void SetCompletionDelay(float seconds) { gOkDelay = std::clamp(seconds, 0.0f, kMaxOkDelay); }

// Fail and off share the ok delay; only slow has its own.
float CompletionDelay() { return gMode == AdNetworkMode::Slow ? kSlowDelay : gOkDelay; }

bool HouseAdShowing() { return HouseAdCard::Current() != nullptr; }
int HouseAdShows() { return HouseAdCard::ShownCount(); }

void ResetAdNetworks() {
  gMode = AdNetworkMode::Ok;
  gOkDelay = kDefaultDelay;
  HouseAdCard::ResetCount();
  VideoAdNetwork::Reset();
  MobileAds::Reset();
  PartnerAdNetwork::Reset();
}

}  // namespace platform::adnet
