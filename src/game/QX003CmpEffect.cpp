/*
 * Runs as a chain: OnRePlay resets the parts and starts the burst, and each later stage starts
 * from the OnComplete of a tween in the stage before. The target position and the callback wait in
 * members until the last stage, which calls back and destroys the object. The burst's fade takes
 * 0.4 + 0.5 s, the star 4 × 0.5 s and the two Fly calls 0.5 s each, which gives the 3.9 s.
 */
#include "game/QX003CmpEffect.h"

#include "game/QX03GamePanel.h"
#include "game/QX03Manager.h"
#include "platform/core/World.h"

namespace game {

namespace {
constexpr float kBurstScale = 50.0f;
constexpr float kBurstSeconds = 0.5f;
constexpr float kBurstFadeDelay = 0.4f;
constexpr float kTurnSeconds = 0.5f;
constexpr int kTurns = 4;
constexpr float kFlySeconds = 0.5f;
constexpr float kStarEndScale = 0.01f;
}  // namespace

void QX003CmpEffect::OnRePlay(platform::Vec3 pos, std::function<void()> action) {
  endPos = pos;
  callBack = std::move(action);
  if (const QX03Manager* hub = Hub()) {
    const QX03GamePanel& board = *hub->gamePanel.get();
    // Stops at the shorter list, so surplus images keep the sprite they had.
    for (size_t i = 0; i < resultListImgs.size() && i < board.resultItemList.size(); ++i)
      resultListImgs[i]->sprite = hub->GetResultSprite(board.resultItemList[i]);
  }
  sizeTF->localScale = {2, 2, 2};
  resultTF->SetActive(false);
  resultTF->SetLocalPosition({0, 0, 0});
  startImg->gameObject()->SetActive(false);
  startImg->gameObject()->localRotation = 0;
  qiuImg->gameObject()->localScale = platform::Vec3::One();
  qiuImg->color = platform::Color::White();
  platform::tween::ScaleTo(qiuImg->gameObject(), kBurstScale, kBurstSeconds);
  // The fade, not the growth, drives the chain: it ends at 0.9 s, the growth at 0.5 s.
  platform::tween::Fade(qiuImg.get(), 0.0f, kBurstSeconds).SetDelay(kBurstFadeDelay).OnComplete([this] {
    OnStenEvent();
  });
}

void QX003CmpEffect::OnStenEvent() {
  resultTF->SetActive(true);
  startImg->gameObject()->SetActive(true);
  platform::tween::RotateLocal(startImg->gameObject(), 180, kTurnSeconds, platform::RotateMode::Shortest)
      .SetEase(platform::Ease::Linear)
      .SetLoops(kTurns, platform::LoopType::Restart)
      .OnComplete([this] { OnNextStepEvent02(); });
}

platform::Tween QX003CmpEffect::Fly() { return platform::tween::MoveLocal(resultTF.get(), endPos, kFlySeconds); }

void QX003CmpEffect::OnNextStepEvent02() {
  stars->SetActive(false);
  Fly().OnComplete([this] { OnWaitEvent(); });
  platform::tween::RotateLocal(startImg->gameObject(), 180, kFlySeconds, platform::RotateMode::Shortest);
  platform::tween::ScaleTo(startImg->gameObject(), kStarEndScale, kFlySeconds);
  platform::tween::ScaleTo(sizeTF.get(), 1.0f, kFlySeconds);
}

// The skewer already stands at endPos, so this second flight there serves as a 0.5 s pause before
// the end.
void QX003CmpEffect::OnWaitEvent() {
  Fly().OnComplete([this] { OnCmpEvent(); });
}

void QX003CmpEffect::OnCmpEvent() {
  if (callBack) callBack();
  platform::World::Get().Destroy(gameObject());
}

void QX003CmpEffect::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("stars", stars);
  refs.Need("startImg", startImg);
  refs.Need("qiuImg", qiuImg);
  refs.Need("sizeTF", sizeTF);
  refs.Need("resultTF", resultTF);
  refs.Need("resultListImgs", resultListImgs);
}

}  // namespace game
