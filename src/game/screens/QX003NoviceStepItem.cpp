/*
 * Uses a tween as the timer of a timed step: OnShow starts it, and its completion tells the hub to
 * move on.
 */
#include "game/screens/QX003NoviceStepItem.h"

#include "game/QX03Manager.h"

namespace screens {

void QX003NoviceStepItem::OnShow() {
  QX03UIBase::OnShow();
  OnAutoNextStep();
}

void QX003NoviceStepItem::OnHide() { QX03UIBase::OnHide(); }

void QX003NoviceStepItem::StopWait() {
  if (twr) twr->Kill();
  twr.reset();
}

void QX003NoviceStepItem::OnAutoNextStep() {
  if (!isAutoStep) return;
  // Without this, a step shown twice would have two waits running and advance twice.
  StopWait();
  twr = platform::tween::ScaleTo(gameObject(), 1.0f, waitTime).OnComplete([this] { OnAutoStepCmp(); });
}

void QX003NoviceStepItem::OnAutoStepCmp() {
  // Cleared before the hub is told, so a wait begun in response is not dropped.
  StopWait();
  if (auto* hub = game::Hub()) hub->OnNextStepEvent();
}

}  // namespace screens
