/*
 * Runs three tweens side by side, a rise of the object and a fade of each label, which Show begins
 * and Stop kills together. The resting position is taken at the first Show, and every later rise
 * starts from it, so a pop-up cut short by the next one does not creep upwards. When the rise
 * completes, Hide puts the object back there and deactivates it.
 */
#include "game/ScorePopup.h"

#include <string>

namespace game {
namespace {
// A label of the pop-up shows its text at once and fades out over the last half of the rise.
platform::Tween ShowThenFade(platform::Label& label, std::string text, float seconds) {
  label.text = std::move(text);
  label.color.a = 1;
  // With kSeconds at 1.6 the fade waits 0.8 s and then takes 0.8 s, ending together with the rise.
  return platform::tween::Fade(&label, 0, seconds / 2).SetDelay(seconds / 2);
}
}  // namespace

void ScorePopup::Show(int points, int multiplier) {
  Stop();
  platform::SceneObject* object = gameObject();
  if (!home_) home_ = object->localPosition();
  object->SetLocalPosition(*home_);
  object->SetActive(true);
  fadePoints_ = ShowThenFade(*pointsTxt.get(), "+" + std::to_string(points), kSeconds);
  fadeMultiplier_ = ShowThenFade(*multiplierTxt.get(), "×" + std::to_string(multiplier), kSeconds);
  platform::Ref<ScorePopup> self(this);
  rise_ = platform::tween::MoveLocal(object, {home_->x, home_->y + kRise, home_->z}, kSeconds)
              .SetEase(platform::Ease::OutQuad)
              .OnComplete([self] {
                // The callback holds a Ref instead of the bare pointer and does nothing once that
                // yields no pop-up.
                if (ScorePopup* popup = self.get()) popup->Hide();
              });
}

void ScorePopup::Hide() {
  Stop();
  // Before the first Show there is no resting position, and the object stays where it is.
  if (home_) gameObject()->SetLocalPosition(*home_);
  gameObject()->SetActive(false);
}

void ScorePopup::Stop() {
  for (auto* tween : {&rise_, &fadePoints_, &fadeMultiplier_}) {
    if (*tween) (*tween)->Kill();
    tween->reset();
  }
}

void ScorePopup::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("pointsTxt", pointsTxt);
  refs.Need("multiplierTxt", multiplierTxt);
}

}  // namespace game
