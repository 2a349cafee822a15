#include "game/QX03GameItem.h"

#include <algorithm>
#include <string>

#include "game/QX03GameConfig.h"
#include "game/QX03GamePanel.h"
#include "platform/core/World.h"

namespace game {

namespace {
constexpr float kMoveSeconds = 0.2f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kShadowAlpha = 0.3f;

QX03Manager* Hub() { return QX03Manager::Instance(); }
}  // namespace

void QX03GameItem::Init(GameItemType_QX03 type, platform::Vec3 pos) {
  offsetY = 0;
  itemType = type;
  nowPos = pos.y / QX03GameConfig::moveStep;
  gameObject()->SetLocalPosition(pos);
  endPos = pos;
  const int kind = static_cast<int>(type);
  if (kind >= 1 && kind <= kItemTypeCount) {
    const ItemTypeInfo info = InfoOf(type);
    stepNum = static_cast<float>(info.stepNum);
    score = info.score;
  }
  const platform::SpritePtr sprite = Hub() ? Hub()->GetTypeSprite(itemType) : nullptr;
  if (img) img->sprite = sprite;
  if (nextImg) {
    nextImg->sprite = sprite;
    platform::Color shadow = img ? img->color : platform::Color::White();
    shadow.a = kShadowAlpha;
    nextImg->color = shadow;
  }
  PlaceShadow();
  nowStep = static_cast<std::int32_t>(stepNum);
  ShowStep();
  WarningEffect();
}

void QX03GameItem::PlaceShadow() {
  if (!nextImg) return;
  // The shadow marks the landing row; a landing at or past the fail line shows on the fail row,
  // in the flames, where the player can see that this jump fails the deal.
  float rows = stepNum;
  if (const QX03Manager* hub = Hub(); hub && hub->gamePanel)
    rows = std::clamp(static_cast<float>(hub->gamePanel->gridNum) - nowPos, 0.0f, stepNum);
  nextImg->gameObject()->SetLocalPosition({0, rows * QX03GameConfig::moveStep, 0});
}

void QX03GameItem::ShowStep() {
  const std::string text = std::to_string(nowStep);
  if (stepTxt) stepTxt->text = text;
  if (stepTxt2) stepTxt2->text = text;
}

void QX03GameItem::WarningEffect() {
  if (tweener) tweener->Kill();
  tweener.reset();
  if (!img) return;
  img->gameObject()->localScale = platform::Vec3::One();
  if (nowStep == 1)
    tweener = platform::tween::ScaleTo(img->gameObject(), kPulseScale, kPulseSeconds)
                  .SetLoops(-1, platform::LoopType::Yoyo);
}

void QX03GameItem::OnNextEvent(Hold stepHold) {
  --nowStep;
  ShowStep();
  WarningEffect();
  if (nowStep <= 0)
    OnMoveEvent(stepHold);
  else if (Hub())
    Hub()->Release(stepHold);
}

void QX03GameItem::OnMoveEvent(Hold hold) {
  endPos.y += stepNum * QX03GameConfig::moveStep;
  ClearMTweener();
  StartMove(hold);
  nowStep = static_cast<std::int32_t>(stepNum);
  nowPos = endPos.y / QX03GameConfig::moveStep;
  PlaceShadow();
  ShowStep();
  WarningEffect();
}

void QX03GameItem::OnManualMove(Hold moveHold) {
  endPos = gameObject()->localPosition();
  endPos.y += QX03GameConfig::moveStep;
  nowPos = endPos.y / QX03GameConfig::moveStep;
  PlaceShadow();
  ShowStep();
  ClearMTweener();
  StartMove(moveHold);
}

void QX03GameItem::StartMove(Hold hold) {
  moveHold_ = hold;
  moveTweener = platform::tween::MoveLocal(gameObject(), endPos, kMoveSeconds).OnComplete([this] { MoveEndEvent(); });
}

void QX03GameItem::MoveEndEvent() {
  const float lockY = QX03GameConfig::moveStep * QX03GameConfig::lockLine;
  const float y = gameObject()->localPosition().y;
  if (y > lockY) offsetY = y - lockY;
  if (offsetY > 0 && Hub()) Hub()->OnMoveGrid();
  ClearMTweener();
}

void QX03GameItem::ClearMTweener() {
  if (!moveTweener) return;
  moveTweener->Kill();
  moveTweener.reset();
  if (Hub()) Hub()->Release(moveHold_);
}

void QX03GameItem::FinishMoveAtOnce() {
  if (!moveTweener) return;
  moveTweener->Kill();
  moveTweener.reset();
  gameObject()->SetLocalPosition(endPos);
  if (Hub()) Hub()->Release(moveHold_);
}

void QX03GameItem::RemoveThis() {
  if (tweener) tweener->Kill();
  tweener.reset();
  if (moveTweener) moveTweener->Kill();
  moveTweener.reset();
  platform::World::Get().Destroy(gameObject());
}

}  // namespace game
