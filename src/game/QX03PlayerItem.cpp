/*
 * Draws one customer slot from its QX03PlayerData and plays the blinking marks, arrival, leaving
 * and remarks around it. A customer enters through SetData or Show, patience changes pass through
 * UpdateState, and CLearAll empties the slot again. The optional tweens of the marks and the
 * remark double as state: an empty one means that effect is not running. Hub() may be null, in
 * which case sprites are skipped and no remark starts.
 */
#include "game/QX03PlayerItem.h"

#include <algorithm>
#include <utility>

#include "game/QX03GamePanel.h"
#include "platform/Log.h"
#include "rules/Game.h"

namespace game {

namespace {
constexpr float kMarkBlinkAlpha = 0.2f;
constexpr float kMarkBlinkSeconds = 0.5f;
constexpr float kWarningBlinkSeconds = 0.3f;
constexpr float kRemarkSeconds = 3.0f;

QX03GamePanel* Board() { return Hub() ? Hub()->gamePanel.get() : nullptr; }

template <class T>
void SetShown(const platform::Ref<T>& ref, bool shown) {
  if constexpr (std::is_same_v<T, platform::SceneObject>)
    ref->SetActive(shown);
  else
    ref->gameObject()->SetActive(shown);
}
}  // namespace

std::string QX03PlayerItem::FacePath(int headIndex, int state) {
  return "Image/Faces/" + std::to_string(headIndex) + "_" + std::to_string(state);
}

// Emptying the optional matters as much as the kill: SetNow, ShowWarning and isTalking read it to
// tell whether a tween is running.
void QX03PlayerItem::StopTween(std::optional<platform::Tween>& tween) {
  if (tween) tween->Kill();
  tween.reset();
}

void QX03PlayerItem::ShowFace(int state) {
  facePath = FacePath(data->headIndex, state);
  if (Hub()) headImg->sprite = Hub()->GetSpriteOfPath(facePath);
}

void QX03PlayerItem::ShowPatience() {
  hpTxt->text = data ? std::to_string(data->nowHp) : "";
  SetShown(hpBar, data != nullptr);
  if (data && data->maxHp() > 0)
    hpBar->fillAmount = std::clamp(static_cast<float>(data->nowHp) / static_cast<float>(data->maxHp()), 0.0f, 1.0f);
  // Patience 12 has multiplier 3 and takes colour index 2. At 0 or less the band is 0, and the
  // last colour stays.
  if (const int band = data ? data->hpScale() : 0; band >= 1 && band <= static_cast<int>(hpBarColors.size()))
    hpBar->color = hpBarColors[static_cast<size_t>(band - 1)];
}

void QX03PlayerItem::SetData(std::shared_ptr<QX03PlayerData> value) {
  data = std::move(value);
  SetShown(hpTxt, false);
  SetShown(dialogObj, false);
  headImg->SetEnabled(true);
  ShowFace(1);
  Arrive();
  ShowPatience();
  nowImg->color = platform::Color::White();
  warningImg->color = platform::Color::White();
  SetShown(warningImg, false);
  isCreateNewPlay = false;
  isNull_ = false;
}

// isSelf is stored before the early return, so UpdateState can bring the mark back once patience
// is out of the warning range.
void QX03PlayerItem::SetNow(bool isNow) {
  isSelf = isNow;
  if (data && rules::InWarning(data->nowHp)) return;  // a customer in warning shows no mark
  SetShown(nowImg, isNow);
  if (isNow) {
    if (!nowTweener)
      nowTweener = platform::tween::Fade(nowImg.get(), kMarkBlinkAlpha, kMarkBlinkSeconds)
                       .SetLoops(-1, platform::LoopType::Yoyo);
  } else {
    StopTween(nowTweener);
  }
}

void QX03PlayerItem::ShowWarning() {
  if (isSelf) SetShown(nowImg, false);
  if (!warningTweener) {
    SetShown(warningImg, true);
    warningTweener = platform::tween::Fade(warningImg.get(), kMarkBlinkAlpha, kWarningBlinkSeconds)
                         .SetLoops(-1, platform::LoopType::Yoyo);
  }
}

// SetData comes first because it resets isCreateNewPlay and draws face 1. SetNow precedes
// ShowWarning, which reads isSelf to hide the mark.
void QX03PlayerItem::Show(std::shared_ptr<QX03PlayerData> value, bool isNow, bool calledNext) {
  SetData(std::move(value));
  isCreateNewPlay = calledNext;
  SetNow(isNow);
  if (rules::InWarning(data->nowHp)) ShowWarning();
  ShowFace(data->State());
}

bool QX03PlayerItem::UpdateState(int value) {
  if (!data) return false;
  data->nowHp += value;
  ShowPatience();
  if (rules::InWarning(data->nowHp)) {
    ShowWarning();
  } else if (isSelf) {
    SetShown(nowImg, true);
  }
  // A customer who has run out keeps the face shown before; with patience 3 and value -5 nowHp
  // becomes -2 and the method returns true.
  if (data->nowHp > 0) ShowFace(data->State());
  return data->nowHp <= 0;
}

void QX03PlayerItem::ShowWaited(const rules::Customer& customer) {
  if (!data) return;
  // UpdateState takes a change, so the target is turned into one: from 15 to 12 is -3.
  UpdateState(customer.nowHp - data->nowHp);
  isCreateNewPlay = customer.calledNext;
}

void QX03PlayerItem::ShowResult() {
  if (!data) {
    platform::Log::Error("QX03PlayerItem: no customer data to show the result of");
    return;
  }
  QX03GamePanel* board = Board();
  for (size_t i = 0; i < resultListImgs.size(); ++i) {
    if (!board || i >= board->resultItemList.size() || !Hub()) continue;
    resultListImgs[i]->sprite = Hub()->GetResultSprite(board->resultItemList[i]);
  }
  SetShown(resultTF, true);
}

void QX03PlayerItem::ShowDialog(const std::string& text, std::function<void()> callback) {
  if (!Hub()) {
    platform::Log::Error("QX03PlayerItem: no game manager, the remark is skipped");
    return;
  }
  // A remark replacing one still running takes over its place on the count, not a second hold.
  StopDialog();
  dialogHold_ = Hub()->TakeHold();
  dialogObj->SetActive(true);
  if (data) dialogTxt->text = text;
  dialogCallback_ = std::move(callback);
  dialogTW = platform::tween::ScaleTo(dialogObj.get(), 1.0f, kRemarkSeconds).OnComplete([this] { EndDialog(); });
}

// Hold, tween and callback are all taken out of the members before the callback runs. The callback
// may call ShowDialog on this slot, and the new remark's hold and tween then survive, while the
// old hold keeps the board held in between.
void QX03PlayerItem::EndDialog() {
  // The hold is given back once the handler has run.
  QX03Manager::Hold hold = std::exchange(dialogHold_, {});
  if (dialogTW) dialogTW->Kill();
  dialogTW.reset();
  if (auto callback = std::exchange(dialogCallback_, nullptr)) callback();
  if (Hub()) Hub()->Release(hold);
}

void QX03PlayerItem::FinishDialog() {
  // With no remark running nothing happens, so a callback cannot run a second time.
  if (dialogTW) EndDialog();
}

void QX03PlayerItem::StopDialog() {
  dialogCallback_ = nullptr;
  StopTween(dialogTW);
  if (Hub()) Hub()->Release(dialogHold_);
}

void QX03PlayerItem::ShowScore(int points, int multiplier) { scorePopup->Show(points, multiplier); }

void QX03PlayerItem::ShowAtRest(const std::shared_ptr<QX03PlayerData>& value, bool isNow, bool calledNext) {
  // Arrive and Leave read this flag, so it is raised just for the one call.
  atRest_ = true;
  Show(value, isNow, calledNext);
  atRest_ = false;
}

void QX03PlayerItem::ClearAtRest() {
  atRest_ = true;
  CLearAll();
  atRest_ = false;
}

void QX03PlayerItem::Arrive() {
  StopTween(arriveTween_);
  platform::SceneObject* face = headImg->gameObject();
  // An arrival stopped halfway would leave the face small, so full size is restored even at rest.
  face->localScale = platform::Vec3::One();
  if (atRest_) return;
  arriveTween_ = platform::tween::ScaleTo(face, 0.2f, kArriveSeconds).From().SetEase(platform::Ease::OutBack);
}

void QX03PlayerItem::Leave() {
  platform::Image* ghost = leavingImg.get();
  if (atRest_ || !headImg->enabled() || !headImg->sprite) return;
  StopTween(leaveMove_);
  StopTween(leaveFade_);
  platform::SceneObject* object = ghost->gameObject();
  // The home position is read once, on the first leave. Reading it again from a ghost stopped
  // mid-rise would start each later one higher.
  if (!leavingHome_) leavingHome_ = object->localPosition();
  object->SetLocalPosition(*leavingHome_);
  object->SetActive(true);
  ghost->sprite = headImg->sprite;
  ghost->color = platform::Color::White();
  leaveMove_ = platform::tween::MoveLocal(object, *leavingHome_ + platform::Vec3{0, 70, 0}, kLeaveSeconds);
  platform::Ref<platform::Image> self(ghost);
  leaveFade_ = platform::tween::Fade(ghost, 0, kLeaveSeconds).OnComplete([self] {
    if (platform::Image* image = self.get()) image->gameObject()->SetActive(false);
  });
}

// Leave goes before headImg is disabled, or it would return at once. The blinks stop before the
// colours are reset, since they change alpha, and data is dropped before ShowPatience so that the
// bar is hidden.
void QX03PlayerItem::CLearAll() {
  scorePopup->Hide();
  Leave();
  StopTween(arriveTween_);
  headImg->gameObject()->localScale = platform::Vec3::One();
  StopTween(nowTweener);
  StopTween(warningTweener);
  StopDialog();
  warningImg->color = platform::Color::White();
  nowImg->color = platform::Color::White();
  headImg->SetEnabled(false);
  SetShown(dialogObj, false);
  SetShown(resultTF, false);
  SetShown(nowImg, false);
  SetShown(warningImg, false);
  data.reset();
  facePath.clear();
  ShowPatience();
  hpTxt->text = "";
  isCreateNewPlay = false;
  isSelf = false;
  isNull_ = true;
}

// hpBarColors is not listed; ShowPatience checks the band against its size.
void QX03PlayerItem::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("headImg", headImg);
  refs.Need("resultTF", resultTF);
  refs.Need("nowImg", nowImg);
  refs.Need("warningImg", warningImg);
  refs.Need("hpTxt", hpTxt);
  refs.Need("resultListImgs", resultListImgs);
  refs.Need("dialogObj", dialogObj);
  refs.Need("dialogTxt", dialogTxt);
  refs.Need("hpBar", hpBar);
  refs.Need("scorePopup", scorePopup);
  refs.Need("leavingImg", leavingImg);
}

}  // namespace game
