// The driver's `state` answer carries `archives`: the names of the loaded archives in load order.
#include <nlohmann/json.hpp>

#include "platform/driver/Driver.h"
#include "startup/ABManager.h"

namespace startup {
namespace {
const bool registered = [] {
  platform::Driver::AddStateField("archives", [] {
    auto* manager = ABManager::Instance();
    return manager ? nlohmann::json(manager->LoadedNames()) : nlohmann::json::array();
  });
  return true;
}();
}  // namespace
}  // namespace startup
