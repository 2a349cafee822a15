/*
 * Keeps one piece on screen in step with its lane of the rules' game: sprite, countdown, landing
 * shadow, warning and the climb between rows. Show and OnNextEvent take in a lane, ReadLane turns
 * it into the row, jump and countdown that the drawing uses, and a jump or nudge then runs
 * StartMove towards endPos. The hold handed in with a move stays in moveHold_ until the move ends
 * or is cut short. RemoveThis gives back none, so a piece in flight needs its move ended first.
 */
#include "game/QX03GameItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/QX03GamePanel.h"
#include "platform/core/World.h"
#include "services/GameSettings.h"
#include "vocabulary/QX03GameConfig.h"

namespace game {

namespace {
constexpr float kMoveSeconds = 0.2f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kShadowAlpha = 0.3f;

}  // namespace

void QX03GameItem::Init(GameItemType_QX03 type, platform::Vec3 pos) {
  // The row is the nearest multiple of moveStep: with rows 136 apart, y = 270 gives row 2, and
  // Show then places the piece at exactly 272.
  Show(rules::MakeLane(static_cast<int>(type), static_cast<int>(std::lround(pos.y / QX03GameConfig::moveStep))), pos.x);
}

void QX03GameItem::Show(const rules::Lane& value, float x) {
  offsetY = 0;
  lane = value;
  itemType = static_cast<GameItemType_QX03>(lane.kind);
  const platform::Vec3 pos{x, QX03GameConfig::moveStep * static_cast<float>(lane.row), 0};
  gameObject()->SetLocalPosition(pos);
  endPos = pos;
  if (lane.kind >= 1 && lane.kind <= kItemTypeCount) score = lane.score();
  const platform::SpritePtr sprite = Hub() ? Hub()->GetTypeSprite(itemType) : nullptr;
  img->sprite = sprite;
  ReadLane();
  nextImg->sprite = sprite;
  platform::Color shadow = img->color;
  shadow.a = kShadowAlpha;
  nextImg->color = shadow;
  ShowStep();
  WarningEffect();
}

void QX03GameItem::ReadLane() {
  nowPos = static_cast<float>(lane.row);
  if (lane.kind >= 1 && lane.kind <= kItemTypeCount) stepNum = static_cast<float>(lane.steps());
  nowStep = lane.countdown;
  PlaceShadow();
}

void QX03GameItem::PlaceShadow() {
  // The shadow marks the landing row; a landing at or past the fail line shows on the fail row,
  // in the flames, where the player can see that this jump fails the deal.
  float rows = stepNum;
  // With gridNum 30, a piece on row 28 that jumps 4 has its shadow 2 rows up, on row 30. The lower
  // bound keeps the shadow from falling below a piece already past that row.
  if (const QX03Manager* hub = Hub())
    rows = std::clamp(static_cast<float>(hub->gamePanel->gridNum) - nowPos, 0.0f, stepNum);
  nextImg->gameObject()->SetLocalPosition({0, rows * QX03GameConfig::moveStep, 0});
}

void QX03GameItem::ShowStep() {
  const std::string text = std::to_string(nowStep);
  stepTxt->text = text;
  stepTxt2->text = text;
}

void QX03GameItem::WarningEffect() {
  if (tweener) tweener->Kill();
  tweener.reset();
  // A killed pulse leaves the image at whatever size it had reached, so the size is reset before
  // deciding whether to warn.
  img->gameObject()->localScale = platform::Vec3::One();
  if (nowStep != 1) return;
  // A piece about to jump stands out; with reduced motion it stands larger instead of pulsing.
  if (services::GameSettings::ReducedMotion())
    img->gameObject()->localScale = {kPulseScale, kPulseScale, 1};
  else
    tweener =
        platform::tween::ScaleTo(img->gameObject(), kPulseScale, kPulseSeconds).SetLoops(-1, platform::LoopType::Yoyo);
}

void QX03GameItem::OnNextEvent(const rules::Lane& after, bool jumped, Hold stepHold) {
  lane = after;
  ReadLane();
  ShowStep();
  WarningEffect();
  if (jumped)
    OnMoveEvent(stepHold);
  else if (Hub())
    Hub()->Release(stepHold);
}

void QX03GameItem::OnMoveEvent(Hold hold) {
  endPos.y = QX03GameConfig::moveStep * static_cast<float>(lane.row);
  // The old move is cleared before StartMove, which overwrites moveHold_ and would lose the
  // earlier hold.
  ClearMTweener();
  StartMove(hold);
}

void QX03GameItem::OnManualMove(int row, Hold moveHold) {
  lane.row = row;
  ReadLane();
  endPos = gameObject()->localPosition();
  endPos.y = QX03GameConfig::moveStep * static_cast<float>(lane.row);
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
  // The hub is told before the hold goes back, so a slide begun in answer takes its own hold while
  // this one still counts.
  if (offsetY > 0 && Hub()) Hub()->OnMoveGrid();
  ClearMTweener();
}

void QX03GameItem::ClearMTweener() {
  // With no move in flight there is no hold to return; stopping here keeps one from being released
  // twice.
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

void QX03GameItem::FinishMove() {
  if (!moveTweener) return;
  // MoveEndEvent measures the climb from the current position, so the piece must stand at its
  // target first.
  gameObject()->SetLocalPosition(endPos);
  MoveEndEvent();
}

void QX03GameItem::RemoveThis() {
  if (tweener) tweener->Kill();
  tweener.reset();
  if (moveTweener) moveTweener->Kill();
  moveTweener.reset();
  platform::World::Get().Destroy(gameObject());
}

void QX03GameItem::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("img", img);
  refs.Need("nextImg", nextImg);
  refs.Need("stepTxt", stepTxt);
  refs.Need("stepTxt2", stepTxt2);
}

}  // namespace game
