#pragma once
// Stand-in for the second ad network, reached through the interstitial network's mediation
// adapter: the user's consent and the extras that route a request to its placements.
#include <string>
#include <vector>

#include "platform/adnetworks/InterstitialAdNetwork.h"

namespace platform::adnet {

enum class ConsentStatus { Unknown, Accepted, Denied };

class PartnerAdNetwork {
 public:
  static constexpr const char* kNetworkName = "partner";

  static std::string GetCurrentConsentMessageVersion();
  static void UpdateConsentStatus(ConsentStatus status, const std::string& messageVersion);
  static ConsentStatus consentStatus();
  static const std::string& consentVersion();
  static MediationExtras InterstitialMediationExtras(std::vector<std::string> placementIds);

  static void Reset();  // tests
};

}  // namespace platform::adnet
