// The driver's `state` answer carries `ads`: whether an ad is on screen and how many were shown.
#include <nlohmann/json.hpp>

#include "platform/ads/AdNetworkSettings.h"
#include "platform/driver/Driver.h"

namespace ads {
namespace {
const bool registered = [] {
  platform::Driver::AddStateField("ads", [] {
    return nlohmann::json{{"showing", platform::adnet::HouseAdShowing()},
                          {"shows", platform::adnet::HouseAdShows()}};
  });
  return true;
}();
}  // namespace
}  // namespace ads
