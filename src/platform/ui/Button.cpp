#include "platform/ui/Button.h"

namespace platform {

void Button::Click() {
  // Listeners may destroy this button (a panel closing itself): run a copy.
  auto listeners = listeners_;
  for (auto& fn : listeners) fn();
}

}  // namespace platform
