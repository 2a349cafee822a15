#include "platform/ui/Button.h"

#include <algorithm>

namespace platform {

Rect Button::TouchRect() const {
  const SceneObject* object = gameObject();
  if (!object) return {};
  const Rect art = object->LocalRect();
  const float w = std::max(art.w, touchSize.x), h = std::max(art.h, touchSize.y);
  return {art.x + (art.w - w) / 2, art.y + (art.h - h) / 2, w, h};
}

void Button::Click() {
  // Listeners may destroy this button (a panel closing itself): run a copy.
  auto listeners = listeners_;
  for (auto& fn : listeners) fn();
}

}  // namespace platform
