/*
 * Turns a rules plan into guidance on the board's own buttons. OnHintBtnEvent asks the board for a
 * plan and stores it in guide; PointAtNext pulses the button for the first press and hangs a
 * countdown badge on it; OnPressed removes presses as they are made, until the plan is done or a
 * different press breaks it, and EndGuide drops what is left. The text plate runs on its own
 * timer, and onUpdate hides the bulb and the ad button while the tutorial is on view.
 */
#include "game/QX03GameHint.h"

#include "game/QX03GamePanel.h"
#include "game/QX03Manager.h"
#include "game/screens/QX03NovicePanel.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "services/GameSettings.h"
#include "services/QX03LanguageManager.h"
#include "services/QX03SoundManager.h"

namespace game {

namespace {
constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kTipSeconds = 3;

std::string Text(const std::string& key) { return services::QX03LanguageManager::Instance()->GetString(key); }
}  // namespace

std::string QX03GameHint::ButtonOf(rules::Press press) {
  return press.lane == rules::Press::kNext ? "Next" : "Arrow" + std::to_string(press.lane);
}

std::string QX03GameHint::MovesText(size_t presses) {
  if (presses == 1) return Text("1 步");
  return std::to_string(presses) + " " + Text("步");
}

// The plan from the game on show: what the player sees is what the plan is about.
std::optional<rules::Plan> QX03GameHint::Plan() const { return rules::HintPlan(board->shown); }

// A new count also drops whatever guide and plate are still on show.
void QX03GameHint::SetHintsLeft(int value) {
  hintsLeft = value;
  EndGuide();
  StopShow();
  ShowCount();
}

void QX03GameHint::ShowCount() {
  countTxt->text = std::to_string(hintsLeft);
  adObj->SetActive(hintsLeft <= 0 && bulbObj->activeSelf());
}

void QX03GameHint::OnHintBtnEvent() {
  services::PlayButtonClick();
  QX03Manager* hub = Hub();
  if (!hub || !hub->isClick() || hintsLeft <= 0) return;
  StopShow();
  const std::optional<rules::Plan> plan = board->UseHint();
  if (!plan) {
    // Nothing to spend a hint on: the player keeps it.
    ShowTip(Text("顾客离开之前已经串不成了"));
    return;
  }
  hintsLeft = board->model.hintsLeft;
  ShowCount();
  guide = *plan;
  PointAtNext();
  ShowTip(MovesText(plan->size()));
}

// Goes through the ordinary button path, so the click sounds and the gate applies: if isClick()
// refuses just then, the added hint stays in the count for later.
void QX03GameHint::OnAdWatched() {
  board->AddHint();
  SetHintsLeft(board->model.hintsLeft);
  OnHintBtnEvent();
}

platform::SceneObject* QX03GameHint::ButtonFor(rules::Press press) const {
  if (press.lane == rules::Press::kNext) return nextBtn.get();
  const auto lane = static_cast<size_t>(press.lane);
  return lane < board->btnList.size() ? board->btnList[lane]->gameObject() : nullptr;
}

void QX03GameHint::PointAtNext() {
  platform::SceneObject* target = guide.empty() ? nullptr : ButtonFor(guide.front());
  if (!target) {
    if (!guide.empty()) platform::Log::Error("QX03GameHint: no button " + ButtonOf(guide.front()) + " to point at");
    EndGuide();
    return;
  }
  // It beats until the button is pressed: the guide waits for the player.
  Pulse(target, -1);
  // Counts the press pointed at too: a plan of three presses shows 3, 2, 1.
  guideTxt->text = std::to_string(guide.size());
  // The parent is set first because the position below is in the target's own coordinates, 8 units
  // in from its upper right corner: a rect from -66 to 66 puts the badge at 58.
  guideBadge->SetParent(target);
  const platform::Rect r = target->LocalRect();
  guideBadge->SetLocalPosition({r.x + r.w - 8, r.y + r.h - 8, 0});
  guideBadge->SetActive(true);
}

// A press other than the expected one ends the guide, since the remaining presses were planned to
// follow it.
void QX03GameHint::OnPressed(rules::Press press) {
  if (guide.empty()) return;
  if (press != guide.front()) {
    EndGuide();
    return;
  }
  guide.erase(guide.begin());
  if (guide.empty())
    EndGuide();  // the plan's last press: the skewer is made
  else
    PointAtNext();
}

void QX03GameHint::EndGuide() {
  guide.clear();
  if (pulseTweener) pulseTweener->Kill();
  pulseTweener.reset();
  // Restored by hand: a pulse can be cut off mid-beat, and reduced motion enlarges the button
  // without a tween.
  if (pulsed_) pulsed_->localScale = platform::Vec3::One();
  pulsed_ = {};
  guideBadge->SetParent(gameObject());
  guideBadge->SetActive(false);
}

// An active panel is not enough: step must also index nowList, so with 3 entries steps 0 to 2
// count and 3 does not.
bool QX03GameHint::TutorialOnView() const {
  const QX03Manager* hub = Hub();
  if (!hub) return false;
  const screens::QX03NovicePanel& tutorial = *hub->novicePanel.get();
  return tutorial.gameObject()->activeInHierarchy() && tutorial.step >= 0 &&
         tutorial.step < static_cast<int>(tutorial.nowList().size());
}

void QX03GameHint::onUpdate() {
  const bool shown = !TutorialOnView();
  if (bulbObj->activeSelf() == shown) return;
  bulbObj->SetActive(shown);
  adObj->SetActive(shown && hintsLeft <= 0);
}

void QX03GameHint::Pulse(platform::SceneObject* target, int loops) {
  pulsed_ = platform::Ref<platform::SceneObject>(target);
  // With reduced motion the button to press stands larger and still: it still points the way.
  if (services::GameSettings::ReducedMotion()) {
    target->localScale = {kPulseScale, kPulseScale, 1};
    return;
  }
  // The callback checks this reference because the tween may outlast the component.
  platform::Ref<QX03GameHint> self(this);
  pulseTweener = platform::tween::ScaleTo(target, kPulseScale, kPulseSeconds)
                     .SetLoops(loops, platform::LoopType::Yoyo)
                     .OnComplete([self] {
                       if (self) self->pulseTweener.reset();
                     });
}

// OnHintBtnEvent runs StopShow before this, so an earlier plate's timer cannot hide the new text
// early.
void QX03GameHint::ShowTip(const std::string& text) {
  tipTxt->text = text;
  tipObj->SetActive(true);
  platform::Ref<QX03GameHint> self(this);
  // A timer: the plate's scale is 1 already.
  tipTweener = platform::tween::ScaleTo(tipObj.get(), 1.0f, kTipSeconds).OnComplete([self] {
    if (!self) return;
    self->tipTweener.reset();
    if (self->tipObj) self->tipObj->SetActive(false);
  });
}

// While a guide is running its pulse stays and only the plate goes.
void QX03GameHint::StopShow() {
  if (guide.empty()) {
    if (pulseTweener) pulseTweener->Kill();
    pulseTweener.reset();
    if (pulsed_) pulsed_->localScale = platform::Vec3::One();
    pulsed_ = {};
  }
  if (tipTweener) tipTweener->Kill();
  tipTweener.reset();
  tipObj->SetActive(false);
}

void QX03GameHint::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("board", board);
  refs.Need("nextBtn", nextBtn);
  refs.Need("countTxt", countTxt);
  refs.Need("adObj", adObj);
  refs.Need("tipObj", tipObj);
  refs.Need("tipTxt", tipTxt);
  refs.Need("bulbObj", bulbObj);
  refs.Need("guideBadge", guideBadge);
  refs.Need("guideTxt", guideTxt);
}

}  // namespace game
