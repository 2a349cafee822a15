#pragma once
// A clean world, fresh stand-in networks, an empty registry and a reachable network.
#include <vector>

#include "ads/AdShowResult.h"
#include "ads/AdsManager.h"
#include "platform/System.h"
#include "platform/adnetworks/AdNetworkSettings.h"
#include "support/WorldFixture.h"

namespace ads_test {

class AdsTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    platform::adnet::ResetAdNetworks();
    ads::AdsManager::Destroy();
    platform::System::SetOfflineOverride(false);
  }
  void TearDown() override {
    WorldTest::TearDown();
    ads::AdsManager::Destroy();
    platform::adnet::ResetAdNetworks();
    platform::System::SetOfflineOverride(std::nullopt);
  }
  // Collects every outcome a show callback receives.
  ads::AdShowCallback Recorder() {
    return [this](ads::AdShowResult r) { results.push_back(r); };
  }
  std::vector<ads::AdShowResult> results;
};

}  // namespace ads_test
