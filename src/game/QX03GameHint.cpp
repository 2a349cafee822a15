#include "game/QX03GameHint.h"

#include "game/QX03GamePanel.h"
#include "game/QX03Manager.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "services/QX03LanguageManager.h"
#include "services/QX03SoundManager.h"

namespace game {

namespace {
constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.3f;
constexpr int kPulseLoops = 8;  // four beats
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

void QX03GameHint::SetHintsLeft(int value) {
  hintsLeft = value;
  StopShow();
  ShowCount();
}

void QX03GameHint::ShowCount() {
  countTxt->text = std::to_string(hintsLeft);
  adObj->SetActive(hintsLeft <= 0);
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
  const std::string first = ButtonOf(plan->front());
  platform::SceneObject* target = nullptr;
  if (first == "Next") {
    target = nextBtn.get();
  } else if (const auto lane = static_cast<size_t>(plan->front().lane); lane < board->btnList.size()) {
    target = board->btnList[lane]->gameObject();
  }
  if (target)
    Pulse(target);
  else
    platform::Log::Error("QX03GameHint: no button " + first + " to point at");
  ShowTip(MovesText(plan->size()));
}

void QX03GameHint::OnAdWatched() {
  board->AddHint();
  SetHintsLeft(board->model.hintsLeft);
  OnHintBtnEvent();
}

void QX03GameHint::Pulse(platform::SceneObject* target) {
  pulsed_ = platform::Ref<platform::SceneObject>(target);
  platform::Ref<QX03GameHint> self(this);
  pulseTweener = platform::tween::ScaleTo(target, kPulseScale, kPulseSeconds)
                     .SetLoops(kPulseLoops, platform::LoopType::Yoyo)
                     .OnComplete([self] {
                       if (self) self->pulseTweener.reset();
                     });
}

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

void QX03GameHint::StopShow() {
  if (pulseTweener) pulseTweener->Kill();
  pulseTweener.reset();
  if (pulsed_) pulsed_->localScale = platform::Vec3::One();
  pulsed_ = {};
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
}

}  // namespace game
