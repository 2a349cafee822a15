#pragma once
// One policy for references between scene objects: a scene builder sets every reference its
// components use and checks them once, when the scene is built; the components then use them
// without guards. A reference left unset is a fault of the builder: it is logged with its owner
// and name ("QX03GamePanel.itemClone") and listed in MissingReferences for the tests.
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace startup::refs {

class Check {
 public:
  explicit Check(std::string owner) : owner_(std::move(owner)) {}

  template <class T>
  Check& Need(const char* name, const platform::Ref<T>& ref) {
    if (!ref) Missing(name);
    return *this;
  }
  // A list of references: not empty, and every entry set.
  template <class T>
  Check& NeedAll(const char* name, const std::vector<platform::Ref<T>>& list) {
    if (list.empty()) Missing(std::string(name) + " (empty)");
    for (size_t i = 0; i < list.size(); ++i)
      if (!list[i]) Missing(std::string(name) + "[" + std::to_string(i) + "]");
    return *this;
  }

 private:
  void Missing(const std::string& name);
  std::string owner_;
};

// Checks the references of every game component in the world (hub, board, pieces, customers and
// their score pop-ups, markers below the window, input dimmer, effect, panels, sound, splash),
// active or not.
void CheckGameScene(const platform::World& world);

// Every reference found unset since the last ClearMissing, as "Owner.name".
const std::vector<std::string>& MissingReferences();
void ClearMissing();

}  // namespace startup::refs
