/*
 * Creates the boxes of the sheet from a lower-left corner and a size; the fill and text builders
 * each attach one graphic to a box and return it for further changes.
 */
#include "devscenes/GalleryWidgets.h"

#include "platform/core/World.h"

namespace devscenes {

platform::SceneObject* GalleryBox(platform::SceneObject* parent, const std::string& name, float x, float y, float w,
                                  float h) {
  platform::SceneObject* box = platform::World::Get().CreateObject(name, parent);
  // With both anchors on the parent's lower-left corner, sizeDelta is the plain size and
  // anchoredPosition an offset from that corner.
  box->anchorMin = box->anchorMax = {0, 0};
  box->pivot = {0.5f, 0.5f};  // effects scale and turn about the centre
  box->sizeDelta = {w, h};
  // The position is that of the centred pivot: x = 10 with w = 40 gives 30.
  box->anchoredPosition = {x + w / 2, y + h / 2};
  return box;
}

platform::Image* GalleryFill(platform::SceneObject* box, unsigned rgb, float alpha) {
  auto* image = box->AddComponent<platform::Image>();
  image->color = platform::Color::Hex(rgb, alpha);
  return image;
}

platform::Label* GalleryText(platform::SceneObject* box, const std::string& text, int fontSize, unsigned rgb,
                             platform::TextAnchor alignment) {
  auto* label = box->AddComponent<platform::Label>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = platform::Color::Hex(rgb);
  label->alignment = alignment;
  return label;
}

}  // namespace devscenes
