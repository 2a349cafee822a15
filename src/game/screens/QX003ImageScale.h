#pragma once
// A pulse: the image's object scales to `endSize` and back, without end, from before its first
// frame until OnHide(). With reduced motion (the settings) it stays at its own size.
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace screens {

class QX003ImageScale : public platform::Behaviour<QX003ImageScale> {
 public:
  float endSize = 1.2f;
  platform::Ref<platform::Image> img;
  platform::Tween tweener;

  // Restarts the pulse from the current scale; nothing without an image.
  void RePlay();
  // Stops the pulse and puts the scale back to 1.
  void OnHide();

  void onCreate() override { tweener = {}; }  // a copy must not steer the template's pulse
  void onStart() override;
};

}  // namespace screens
