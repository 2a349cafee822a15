#include "game/ScorePopup.h"

#include <string>

namespace game {

void ScorePopup::Show(int points, int multiplier) {
  Stop();
  platform::SceneObject* object = gameObject();
  if (!home_) home_ = object->localPosition();
  object->SetLocalPosition(*home_);
  object->SetActive(true);
  pointsTxt->text = "+" + std::to_string(points);
  pointsTxt->color.a = 1;
  fadePoints_ = platform::tween::Fade(pointsTxt.get(), 0, kSeconds / 2).SetDelay(kSeconds / 2);
  multiplierTxt->text = "×" + std::to_string(multiplier);
  multiplierTxt->color.a = 1;
  fadeMultiplier_ = platform::tween::Fade(multiplierTxt.get(), 0, kSeconds / 2).SetDelay(kSeconds / 2);
  platform::Ref<ScorePopup> self(this);
  rise_ = platform::tween::MoveLocal(object, {home_->x, home_->y + kRise, home_->z}, kSeconds)
              .SetEase(platform::Ease::OutQuad)
              .OnComplete([self] {
                if (ScorePopup* popup = self.get()) popup->Hide();
              });
}

void ScorePopup::Hide() {
  Stop();
  if (home_) gameObject()->SetLocalPosition(*home_);
  gameObject()->SetActive(false);
}

void ScorePopup::Stop() {
  for (auto* tween : {&rise_, &fadePoints_, &fadeMultiplier_}) {
    if (*tween) (*tween)->Kill();
    tween->reset();
  }
}

}  // namespace game
