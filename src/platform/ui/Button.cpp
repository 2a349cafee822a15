#include "platform/ui/Button.h"

#include <algorithm>
#include <cmath>

namespace platform {

Rect Button::TouchRect() const {
  const SceneObject* object = gameObject();
  if (!object) return {};
  const Rect art = object->LocalRect();
  // The area a finger hits does not breathe with a button's own pulse: the object's own scale
  // is taken out, so the area is the same as at rest.
  const float sx = std::fabs(object->localScale.x), sy = std::fabs(object->localScale.y);
  const float w = std::max(art.w, touchSize.x) / (sx > 0 ? sx : 1);
  const float h = std::max(art.h, touchSize.y) / (sy > 0 ? sy : 1);
  return {art.x + (art.w - w) / 2, art.y + (art.h - h) / 2, w, h};
}

void Button::Click() {
  // Listeners may destroy this button (a panel closing itself): run a copy.
  auto listeners = listeners_;
  for (auto& fn : listeners) fn();
}

}  // namespace platform
