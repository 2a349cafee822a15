#pragma once
// Small helpers the scene builders lay the UI out with. Positions are offsets from the centre
// of the parent (the canvas is 1080 × 1920, so canvas point (x, y) is (x − 540, y − 960) from
// its centre). An image whose sprite is not available draws as a rectangle of its fallback
// colour, so scenes stay usable without art.
#include <functional>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace startup::kit {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;

// An empty rect node centred at `pos` (offset from the parent's centre).
SceneObject* Node(const std::string& name, SceneObject* parent, Vec2 pos = {0, 0}, Vec2 size = {0, 0});
// A node that fills its parent.
SceneObject* Fill(const std::string& name, SceneObject* parent);
// A sprite of the UI atlas, or the fallback colour when it is missing.
platform::Image* UIImage(SceneObject* object, const std::string& sprite, Color fallback);
platform::Image* MainImage(SceneObject* object, const std::string& sprite, Color fallback);
platform::Image* HelpImage(SceneObject* object, const std::string& sprite, Color fallback);
platform::Image* PlainImage(SceneObject* object, Color color);
platform::Label* Text(SceneObject* object, const std::string& text, int fontSize, Color color,
                      platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter);
// A button with the UI sprite, its driver id, and a click handler; its touch area is at least
// a finger's size.
platform::Button* MakeButton(const std::string& name, SceneObject* parent, Vec2 pos, Vec2 size,
                             const std::string& sprite, Color fallback, const std::string& id,
                             std::function<void()> onClick);
// A full-screen translucent cover that keeps presses from the screens beneath.
platform::Image* Blocker(SceneObject* panel, float alpha);

// Warm colours of the art, for fallbacks and captions.
inline const Color kCream = Color::Hex(0xFFF3DC);
inline const Color kOutline = Color::Hex(0x3B2A23);
inline const Color kCharcoal = Color::Hex(0x2A211D);
inline const Color kEmber = Color::Hex(0xF07A2B);
inline const Color kGold = Color::Hex(0xFFD35C);
inline const Color kWood = Color::Hex(0xB8733F);
inline const Color kLeaf = Color::Hex(0x6DB33F);
inline const Color kChili = Color::Hex(0xD8392B);

}  // namespace startup::kit
