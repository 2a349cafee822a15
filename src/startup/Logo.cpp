/*
 * Plays the logo as a chain of tweens in which the completion of one phase starts the next. RePlay
 * resets the images and starts their entrance; the star then grows, jumps across while turning,
 * tilts, jumps to its place, squashes and springs back. End follows half a second later with
 * endAction and lets onUpdate count frames towards a replay. Nearly all durations are fractions of
 * maxTime, so changing it rescales the chain.
 */
#include "startup/Logo.h"

#include "platform/anim/Animation.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "services/QX03LanguageManager.h"

namespace startup {

using platform::Ease;
using platform::Vec3;
namespace tween = platform::tween;

void Logo::onStart() { RePlay(); }

void Logo::onUpdate() {
  if (!IsEnd) return;
  // Counts frames, not seconds, and only after End has set IsEnd, so the wait before a replay
  // depends on the frame rate.
  if (++rePlayNum >= kReplayFrames) {
    IsEnd = false;
    RePlay();
  }
}

void Logo::RePlay() {
  ShowCompanyName();
  Reste();
  StartAnimation();
  // The reset closes the mask over the name; its reveal, set up on the mask, plays again with the
  // rest of the logo, so every replay shows the name.
  if (auto* mask = nameMaskImg.get())
    if (auto* reveal = mask->gameObject()->GetComponent<platform::Animation>()) {
      reveal->Stop();  // rewound: a clip that has ended would otherwise stay at its end
      reveal->Play();
    }
}

void Logo::ShowCompanyName() {
  auto* label = companyNameTxt.get();
  if (!label) return;
  // The game's language: the settings' choice, else the device's.
  label->text = services::QX03LanguageManager::IsChinese() ? companyName : companyNameEn;
}

// Has to run before StartAnimation: the entrance tweens run from their given values to the ones
// set here. It also undoes the pivot that OnStarAn03 leaves on the star.
void Logo::Reste() {
  for (auto& ref : imgList)
    if (auto* image = ref.get()) {
      image->gameObject()->localScale = Vec3{kRestScale, kRestScale, kRestScale};
      image->color = platform::Color::White();
    }
  if (auto* mask = nameMaskImg.get()) mask->gameObject()->sizeDelta = {0, 80};
  if (auto* star = Star()) star->pivot = {0.5f, 0.5f};
}

void Logo::StartAnimation() {
  const float duration = maxTime / 20;
  // The step is shorter than the duration, so neighbours overlap: with a maxTime of 5 an image
  // takes 0.25 s and the next starts 0.1 s after it.
  const float step = maxTime / 50;
  platform::Tween last;
  for (size_t i = 0; i < imgList.size(); ++i) {
    auto* image = imgList[i].get();
    if (!image) continue;
    const float delay = step * static_cast<float>(i);
    last = tween::ScaleTo(image->gameObject(), 1.0f, duration).From().SetDelay(delay);
    tween::ColorTo(image, platform::Color{1, 1, 1, 0}, duration).From().SetDelay(delay);
  }
  // The last image present has the longest delay and so finishes last; its scale tween carries the
  // chain on.
  last.OnComplete(Then(&Logo::OnImageCmp));
}

void Logo::OnImageCmp() {
  if (auto* star = Star()) {
    star->SetActive(true);
    star->localScale = Vec3{0, 0, 0};
  }
  OnStarTextCmp();
}

void Logo::OnStarTextCmp() {
  auto* star = Star();
  if (!star) return;
  star->SetLocalPosition({-330, 255, 0});
  tween::ScaleTo(star, kRestScale, maxTime / 25).SetEase(Ease::InOutBack).OnComplete(Then(&Logo::OnStarAnimation));
}

void Logo::OnStarAnimation() {
  auto* star = Star();
  if (!star) return;
  const float duration = maxTime / 5;
  tween::JumpLocal(star, {-21, 255, 0}, 50, 4, duration).SetEase(Ease::Linear);
  // -720 is two whole turns. The turn and the jump share one duration, so following on from the
  // turn also waits for the landing.
  tween::RotateLocal(star, -720, duration, platform::RotateMode::FullValue)
      .SetEase(Ease::Linear)
      .OnComplete(Then(&Logo::OnStarAn01));
}

void Logo::OnStarAn01() {
  auto* star = Star();
  if (!star) return;
  star->pivot = {1, 0};
  // The position is given anew for the corner pivot, about which the star now tilts; OnStarAn02
  // sets both back together.
  star->SetLocalPosition({28, 199, 0});
  const float d = maxTime / 20;
  tween::RotateLocal(star, -30, d).SetEase(Ease::Linear).SetDelay(0.5f);
  // With a maxTime of 5, d is 0.25: the star tilts from 0.5 s to 0.75 s, holds until 1.0 s and is
  // upright again at 1.125 s.
  tween::RotateLocal(star, 0, d / 2).SetEase(Ease::Linear).SetDelay(2 * d + 0.5f).OnComplete(Then(&Logo::OnStarAn02));
}

void Logo::OnStarAn02() {
  auto* star = Star();
  if (!star) return;
  star->pivot = {0.5f, 0.5f};
  star->SetLocalPosition({-21, 255, 0});
  tween::JumpLocal(star, starPos, 200, 1, maxTime / 10).SetEase(Ease::Linear).OnComplete(Then(&Logo::OnStarAn03));
}

void Logo::OnStarAn03() {
  auto* star = Star();
  if (!star) return;
  // With the pivot at the bottom edge the squash lowers the top while the foot stays put.
  star->pivot = {0.5f, 0};
  star->SetLocalPosition({49, 95, 0});
  const float e = maxTime / 25;
  const Vec3 scale = star->localScale;
  tween::ScaleTo(star, Vec3{scale.x, 0.2f, scale.z}, e).SetEase(Ease::Linear);
  tween::ScaleTo(star, Vec3{scale.x, kRestScale, scale.z}, e / 2)
      .SetEase(Ease::Linear)
      .SetDelay(e)
      .OnComplete(Then(&Logo::End));
}

void Logo::End() {
  IsEnd = true;
  rePlayNum = 0;
  platform::World::Get().scheduler().Invoke(this, 0.5f, Then(&Logo::Hide));
}

void Logo::Hide() {
  if (endAction) endAction();
}

// Wraps a phase as a callback that holds a Ref instead of this, so a tween or timer that fires
// after the logo is gone does nothing.
std::function<void()> Logo::Then(void (Logo::*phase)()) {
  return [self = platform::Ref<Logo>(this), phase] {
    if (auto* logo = self.get()) (logo->*phase)();
  };
}

platform::SceneObject* Logo::Star() const {
  auto* image = starImg.get();
  return image ? image->gameObject() : nullptr;
}

void Logo::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("imgList", imgList);
  refs.Need("starImg", starImg);
  refs.Need("nameMaskImg", nameMaskImg);
  refs.Need("companyNameTxt", companyNameTxt);
}

}  // namespace startup
