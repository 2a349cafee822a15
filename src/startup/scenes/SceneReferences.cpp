/*
 * Collects unset references in one process-wide list, which grows with every CheckScene call until
 * ClearMissing empties it.
 */
#include "startup/scenes/SceneReferences.h"

#include "platform/Log.h"
#include "platform/core/References.h"
#include "platform/core/SceneObject.h"

namespace startup::refs {
namespace {
std::vector<std::string>& Found() {
  static std::vector<std::string> missing;
  return missing;
}
}  // namespace

void CheckScene(const platform::World& world) {
  for (const auto& root : world.roots())
    for (std::string& what : platform::UnsetReferences(*root)) {
      // Logged before the move below, which leaves `what` with an unspecified value.
      platform::Log::Error("Scene reference not set: " + what);
      Found().push_back(std::move(what));
    }
}

const std::vector<std::string>& MissingReferences() { return Found(); }
void ClearMissing() { Found().clear(); }

}  // namespace startup::refs
