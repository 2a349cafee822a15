#include "game/QX003CmpEffect.h"

#include "game/QX03GamePanel.h"
#include "game/QX03Manager.h"
#include "platform/Log.h"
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

void SetShown(platform::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void QX003CmpEffect::OnRePlay(platform::Vec3 pos, std::function<void()> action) {
  endPos = pos;
  callBack = std::move(action);
  const QX03Manager* hub = QX03Manager::Instance();
  const QX03GamePanel* board = hub ? hub->gamePanel.get() : nullptr;
  for (size_t i = 0; i < resultListImgs.size(); ++i)
    if (resultListImgs[i] && board && i < board->resultItemList.size())
      resultListImgs[i]->sprite = hub->GetResultSprite(board->resultItemList[i]);
  if (sizeTF) sizeTF->localScale = {2, 2, 2};
  if (resultTF) {
    SetShown(resultTF.get(), false);
    resultTF->SetLocalPosition({0, 0, 0});
  }
  if (startImg) {
    SetShown(startImg->gameObject(), false);
    startImg->gameObject()->localRotation = 0;
  }
  if (!qiuImg) {
    platform::Log::Error("QX003CmpEffect: no burst image, the show starts at its second phase");
    OnStenEvent();
    return;
  }
  qiuImg->gameObject()->localScale = platform::Vec3::One();
  qiuImg->color = platform::Color::White();
  platform::tween::ScaleTo(qiuImg->gameObject(), kBurstScale, kBurstSeconds);
  platform::tween::Fade(qiuImg.get(), 0.0f, kBurstSeconds).SetDelay(kBurstFadeDelay).OnComplete([this] {
    OnStenEvent();
  });
}

void QX003CmpEffect::OnStenEvent() {
  SetShown(resultTF.get(), true);
  if (!startImg) {
    platform::Log::Error("QX003CmpEffect: no star image, the skewer leaves at once");
    OnNextStepEvent02();
    return;
  }
  SetShown(startImg->gameObject(), true);
  platform::tween::RotateLocal(startImg->gameObject(), 180, kTurnSeconds, platform::RotateMode::Shortest)
      .SetEase(platform::Ease::Linear)
      .SetLoops(kTurns, platform::LoopType::Restart)
      .OnComplete([this] { OnNextStepEvent02(); });
}

platform::Tween QX003CmpEffect::Fly() {
  // The flight paces the last two phases, so without a skewer it still runs as a timer.
  if (!resultTF) return platform::tween::Timer(gameObject(), kFlySeconds);
  return platform::tween::MoveLocal(resultTF.get(), endPos, kFlySeconds);
}

void QX003CmpEffect::OnNextStepEvent02() {
  SetShown(stars.get(), false);
  Fly().OnComplete([this] { OnWaitEvent(); });
  if (startImg) {
    platform::tween::RotateLocal(startImg->gameObject(), 180, kFlySeconds, platform::RotateMode::Shortest);
    platform::tween::ScaleTo(startImg->gameObject(), kStarEndScale, kFlySeconds);
  }
  if (sizeTF) platform::tween::ScaleTo(sizeTF.get(), 1.0f, kFlySeconds);
}

void QX003CmpEffect::OnWaitEvent() {
  Fly().OnComplete([this] { OnCmpEvent(); });
}

void QX003CmpEffect::OnCmpEvent() {
  if (callBack) callBack();
  platform::World::Get().Destroy(gameObject());
}

}  // namespace game
