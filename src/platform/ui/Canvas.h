#pragma once
// The root of a user interface: the reference resolution and how the UI is scaled to a screen.
#include "platform/core/SceneObject.h"

namespace platform {

class CanvasScaler;

class Canvas : public Behaviour<Canvas> {
 public:
  int sortingOrder = 0;  // canvases with a higher order draw on top and take presses first
  // Size of the canvas in reference units for a screen of W × H pixels, from its scaler.
  void Layout(int screenW, int screenH);
  float scaleFactor() const { return scaleFactor_; }

 private:
  float scaleFactor_ = 1;
};

class CanvasScaler : public Behaviour<CanvasScaler> {
 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;  // 0 matches the width, 1 the height
  // Pixels per reference unit for a screen: log-space blend of the width and height ratios.
  float ScaleFor(int screenW, int screenH) const;
  // Called by the canvas each time it lays out for a screen, before it asks for the scale: a
  // scaler whose rule depends on the screen applies it again when the size changed.
  virtual void ScreenSizeIs(int screenW, int screenH) { (void)screenW, (void)screenH; }
};

// Size of the screen in pixels, as the window (or the headless run) reports it.
struct Screen {
  static int width() { return width_; }
  static int height() { return height_; }
  static void Set(int w, int h) { width_ = w, height_ = h; }

 private:
  static inline int width_ = 1080;
  static inline int height_ = 1920;
};

}  // namespace platform
