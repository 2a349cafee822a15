/*
 * Sizes a canvas root in reference units so that, times the scale factor, it covers the screen,
 * with its lower left corner at the origin.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

namespace platform {

float CanvasScaler::ScaleFor(int screenW, int screenH) const {
  // Ratios of 2 and 1 with a match of 0.5 give logs 1 and 0, which blend to 0.5: a scale of about
  // 1.41.
  const float w = std::log2(static_cast<float>(screenW) / referenceResolution.x);
  const float h = std::log2(static_cast<float>(screenH) / referenceResolution.y);
  return std::pow(2.0f, w + (h - w) * matchWidthOrHeight);
}

void Canvas::Layout(int screenW, int screenH) {
  SceneObject* root = gameObject();
  if (!root) return;
  auto* scaler = root->GetComponent<CanvasScaler>();
  if (scaler) scaler->ScreenSizeIs(screenW, screenH);
  scaleFactor_ = scaler ? scaler->ScaleFor(screenW, screenH) : 1.0f;
  const Vec2 size{screenW / scaleFactor_, screenH / scaleFactor_};
  root->anchorMin = root->anchorMax = root->pivot = {0.5f, 0.5f};
  root->sizeDelta = size;
  root->anchoredPosition = {size.x / 2, size.y / 2};
  root->localScale = Vec3::One();
  root->localRotation = 0;
}

}  // namespace platform
