#pragma once
// A back-and-forth drift: the image's object moves to the local position `endPos` and back,
// without end, from before its first frame until OnHide(). With reduced motion (the settings)
// it stays where it started.
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace screens {

class QX003ImageYOYO : public platform::Behaviour<QX003ImageYOYO> {
 public:
  platform::Vec3 endPos;
  platform::Vec3 startPos;
  platform::Ref<platform::Image> img;
  platform::Tween tweener;

  // Restarts the drift from the current position; nothing without an image.
  void RePlay();
  // Stops the drift and puts the object back where it started.
  void OnHide();

  void onCreate() override { tweener = {}; }  // a copy must not steer the template's drift
  void onStart() override;
};

}  // namespace screens
