#pragma once
// Helpers the panel builders share: a panel on a node that fills the canvas, art that lets
// presses through, the framed card, bold captions and buttons bound to a panel's handler.
#include <string>

#include "platform/core/SceneObject.h"
#include "startup/scenes/SceneKit.h"

namespace startup::kit {

// A panel component on a node that fills the canvas.
template <class Panel>
Panel* PanelRoot(SceneObject* canvas, const std::string& name) {
  return Fill(name, canvas)->AddComponent<Panel>();
}

// Art that never takes presses, so what lies under it stays pressable.
inline platform::Image* Decor(platform::Image* image) {
  image->raycastTarget = false;
  return image;
}

// The cream framed card a panel sits on, centred at `pos`.
inline SceneObject* FramedCard(SceneObject* root, Vec2 pos, Vec2 size) {
  SceneObject* card = Node("Card", root, pos, size);
  Decor(UIImage(card, "PanelFrame", kCream));
  return card;
}

inline platform::Label* Caption(SceneObject* object, int fontSize, Color color, int outline = 0,
                                platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter) {
  auto* label = Text(object, "", fontSize, color, alignment);
  label->bold = true;
  label->outline = outline;
  return label;
}

// A button that calls `handler` of the component behind `self` while it lives.
template <class T>
platform::Button* PanelButton(const std::string& name, SceneObject* parent, Vec2 pos, Vec2 size,
                              const std::string& sprite, Color fallback, const std::string& id, T* self,
                              void (T::*handler)()) {
  return MakeButton(name, parent, pos, size, sprite, fallback, id, [target = platform::Ref<T>(self), handler] {
    if (T* t = target.get()) (t->*handler)();
  });
}

}  // namespace startup::kit
