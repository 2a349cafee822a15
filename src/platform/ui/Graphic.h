#pragma once
// Everything that draws: images and labels. A graphic with raycastTarget takes presses.
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/Sprite.h"

namespace platform {

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
};

class Image : public Behaviour<Image, Graphic> {
 public:
  SpritePtr sprite;  // none draws a plain rectangle in `color`, like an image without sprite
  bool preserveAspect = false;
  // Fill amount for horizontal fills (patience bars): 1 draws the whole sprite.
  float fillAmount = 1.0f;
  bool filled = false;
  std::string spriteName() const { return sprite ? sprite->name : std::string(); }
  // Sets the size of the object to the sprite's pixel size.
  void SetNativeSize();
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Label : public Behaviour<Label, Graphic> {
 public:
  Label() { raycastTarget = false; }
  std::string text;   // UTF-8
  int fontSize = 40;  // canvas units
  // The smallest size the text may shrink to so that its lines fit the rect's height (0: the
  // text keeps fontSize and may overflow).
  int minFontSize = 0;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  bool bold = false;
  // Outline drawn around glyphs for legibility on busy art (0 = none).
  int outline = 0;
  Color outlineColor = Color::Hex(0x3a2314);
};

// The font size a label's text is drawn at, in its own units: its fontSize, or smaller where the
// text shrinks to fit its rect. The text renderer, which can measure, installs the rule; without
// it the answer is fontSize.
using LabelFit = int (*)(const Label& label);
void SetLabelFit(LabelFit fit);
int DrawnFontSize(const Label& label);

// Clips the drawing and the presses of its descendants to its own rect.
class RectMask : public Behaviour<RectMask> {};

inline void Image::SetNativeSize() {
  if (sprite && gameObject()) gameObject()->sizeDelta = {float(sprite->w), float(sprite->h)};
}

}  // namespace platform
