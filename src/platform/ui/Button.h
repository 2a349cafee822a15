#pragma once
// A pressable button: fires its listeners when a press and its release both hit it while it is
// interactable. `id` is the name the automation driver presses it by.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

namespace platform {

class Button : public Behaviour<Button> {
 public:
  bool interactable = true;
  std::string id;
  Color normalColor = Color::White();
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Ref<Graphic> targetGraphic;
  // The smallest touch area, in the units of the button's parent, centred on its rect: a finger
  // needs more room than small art takes, so presses this close to the art still hit the
  // button. The area is the art's at rest where the art is larger, and keeps its size while
  // the button pulses.
  Vec2 touchSize{0, 0};
  // The touch area in the button's own units.
  Rect TouchRect() const;

  void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  void RemoveAllListeners() { listeners_.clear(); }
  // Runs the listeners, as a press does.
  void Click();

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace platform
