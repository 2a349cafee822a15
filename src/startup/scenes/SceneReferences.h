#pragma once
// One policy for references between scene objects: each component declares the references it
// needs beside its members (platform::Component::DeclareReferences), a scene builder sets them
// and checks them once, when the scene is built; the components then use them without guards.
// A reference left unset is a fault of the builder: it is logged with its object and name
// ("Canvas/GamePanel: QX03GamePanel.itemClone") and listed in MissingReferences for the tests.
#include <string>
#include <vector>

#include "platform/core/World.h"

namespace startup::refs {

// Checks the declared references of every component in the world, active or not: one log line
// for each one left unset.
void CheckScene(const platform::World& world);

// Every reference found unset since the last ClearMissing.
const std::vector<std::string>& MissingReferences();
void ClearMissing();

}  // namespace startup::refs
