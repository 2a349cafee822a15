#pragma once
// Small builders for the art review sheet: boxes placed by their lower-left corner inside a
// parent that is laid out in reference units, filled with a colour or a text.
#include <string>

#include "platform/ui/Graphic.h"

namespace devscenes {

// A child whose rect has its lower-left corner at (x, y) of the parent's rect, w x h units.
platform::SceneObject* GalleryBox(platform::SceneObject* parent, const std::string& name, float x, float y, float w,
                                  float h);
platform::Image* GalleryFill(platform::SceneObject* box, unsigned rgb, float alpha = 1.0f);
platform::Label* GalleryText(platform::SceneObject* box, const std::string& text, int fontSize, unsigned rgb,
                             platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter);

}  // namespace devscenes
