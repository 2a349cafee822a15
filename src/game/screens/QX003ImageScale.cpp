/*
 * Keeps at most one endless scale tween on the image's object: both starting and stopping kill the
 * previous one first.
 */
#include "game/screens/QX003ImageScale.h"

#include "services/GameSettings.h"

namespace screens {

void QX003ImageScale::onStart() {
  img = platform::Ref<platform::Image>(gameObject()->GetComponent<platform::Image>());
  RePlay();
}

void QX003ImageScale::RePlay() {
  platform::Image* image = img.get();
  if (!image) return;
  tweener.Kill();
  if (services::GameSettings::ReducedMotion()) {  // the player asked for a still screen
    image->gameObject()->localScale = platform::Vec3::One();
    return;
  }
  // One leg takes 0.3 s, so a full breath takes 0.6 s. A restart in mid-pulse swings between the
  // scale of that moment and endSize.
  tweener = platform::tween::ScaleTo(image->gameObject(), endSize, 0.3f).SetLoops(-1, platform::LoopType::Yoyo);
}

void QX003ImageScale::OnHide() {
  tweener.Kill();
  if (platform::Image* image = img.get()) image->gameObject()->localScale = platform::Vec3::One();
}

}  // namespace screens
