/*
 * Sets a button's interactable flag and recolours its graphics to match; the colours are
 * overwritten, so a graphic's own tint is not brought back on enabling.
 */
#include "game/screens/UIExtend.h"

#include <vector>

#include "platform/Log.h"

namespace screens {

void UIExtend::Interactable(platform::Button* btn, bool value) {
  if (!btn || !btn->gameObject()) {
    platform::Log::Error("UIExtend.Interactable: no button");
    return;
  }
  btn->interactable = value;
  std::vector<platform::Graphic*> graphics;
  btn->gameObject()->GetComponentsInChildren(graphics);
  for (platform::Graphic* graphic : graphics) graphic->color = value ? platform::Color::White() : btn->disabledColor;
}

}  // namespace screens
