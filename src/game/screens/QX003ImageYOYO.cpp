/*
 * Drifts the image's object with one endless tween, killing the previous one before a restart or a
 * stop.
 */
#include "game/screens/QX003ImageYOYO.h"

#include "services/GameSettings.h"

namespace screens {

void QX003ImageYOYO::onStart() {
  img = platform::Ref<platform::Image>(gameObject()->GetComponent<platform::Image>());
  // Taken before RePlay, which returns the object to startPos under reduced motion; OnHide relies
  // on it too.
  startPos = gameObject()->localPosition();
  RePlay();
}

void QX003ImageYOYO::RePlay() {
  platform::Image* image = img.get();
  if (!image) return;
  tweener.Kill();
  if (services::GameSettings::ReducedMotion()) {  // the player asked for a still screen
    image->gameObject()->SetLocalPosition(startPos);
    return;
  }
  // Each leg takes 0.5 s, so the object is back after one second.
  tweener = platform::tween::MoveLocal(image->gameObject(), endPos, 0.5f).SetLoops(-1, platform::LoopType::Yoyo);
}

void QX003ImageYOYO::OnHide() {
  tweener.Kill();
  if (platform::Image* image = img.get()) image->gameObject()->SetLocalPosition(startPos);
}

}  // namespace screens
