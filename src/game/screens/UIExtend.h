#pragma once
// Enabling and disabling a button so that it also looks it.
#include "platform/ui/Button.h"

namespace screens {

struct UIExtend {
  // Sets the button's interactable flag and tints every graphic on its object and its active
  // descendants: opaque white when enabled, the button's disabled colour when not.
  static void Interactable(platform::Button* btn, bool value);
};

}  // namespace screens
