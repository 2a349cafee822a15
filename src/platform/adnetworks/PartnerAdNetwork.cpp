/*
 * Keeps the player's consent for the partner network in file-level state shared by all callers,
 * and packs placement ids into the extras that an interstitial request carries.
 */
#include "platform/adnetworks/PartnerAdNetwork.h"

#include "platform/Log.h"

namespace platform::adnet {

namespace {
constexpr const char* kConsentMessageVersion = "1.0";
ConsentStatus gStatus = ConsentStatus::Unknown;
std::string gVersion;
}  // namespace

std::string PartnerAdNetwork::GetCurrentConsentMessageVersion() { return kConsentMessageVersion; }

void PartnerAdNetwork::UpdateConsentStatus(ConsentStatus status, const std::string& messageVersion) {
  // A version mismatch is only logged; the status and the version given are stored all the same.
  if (messageVersion != kConsentMessageVersion)
    Log::Error("partner network: consent for message version \"" + messageVersion + "\", current is " +
               kConsentMessageVersion);
  gStatus = status;
  gVersion = messageVersion;
}

ConsentStatus PartnerAdNetwork::consentStatus() { return gStatus; }
// Refers to the stored string itself, so a held reference sees later updates and Reset.
const std::string& PartnerAdNetwork::consentVersion() { return gVersion; }

MediationExtras PartnerAdNetwork::InterstitialMediationExtras(std::vector<std::string> placementIds) {
  // Empty extras are still returned, so the request can be built.
  if (placementIds.empty()) Log::Error("partner network: mediation extras without a placement");
  return MediationExtras{kNetworkName, std::move(placementIds)};
}

void PartnerAdNetwork::Reset() {
  gStatus = ConsentStatus::Unknown;
  gVersion.clear();
}

}  // namespace platform::adnet
