/*
 * Leads the player through two lists of hints, with index and step naming the place reached.
 * OnShow resets both to the first hint, ShowAt resets and then jumps to a given place, and
 * OnNextStep asks the shared tutorial rule for the next place and swaps the items. Steps are
 * checked against the list before use, so a place without an item shows no hint while the panel
 * stays active.
 */
#include "game/screens/QX03NovicePanel.h"

#include <string>

#include "platform/Log.h"
#include "rules/Tutorial.h"
#include "services/QX03LanguageManager.h"

namespace screens {

namespace {
void SetText(const platform::Ref<platform::Label>& label, const std::string& text) { label->text = text; }
}  // namespace

void QX03NovicePanel::InitLanguage() {
  const auto* texts = services::QX03LanguageManager::Instance();
  const std::string next = texts->GetString("按下Next可以使所有食材的倒计时减1。");
  const std::string jump = texts->GetString("倒计时减到1时，下一步食材会跳到虚影所在的位置，并重置倒计时。");
  const std::string line = texts->GetString("两种食材即将跳到一条直线上。");
  const std::string arrow = texts->GetString(
      "有时候食材的位置可能距离较远，此时可以通过点击下方的箭头让该食材向上移动一格。\n当然，该操作也会引起所有食材倒计"
      "时减1。");
  const std::string extra =
      texts->GetString("当点击倒计时为1的食材下方箭头时，由于下一次食材本身会发生跳跃，此时该食材会多跳一格。");
  SetText(step01_01Txt, next);
  for (const auto* label : {&step01_02_1Txt, &step01_02_2Txt, &step01_03_1Txt, &step01_03_2Txt}) SetText(*label, jump);
  SetText(step01_04_1Txt, line);
  SetText(step01_04_2Txt, line);
  SetText(step02_01_1Txt, arrow);
  SetText(step02_01_2Txt, arrow);
  SetText(step02_02_1Txt, extra);
}

void QX03NovicePanel::HideEveryStep() {
  for (const auto* list : {&stepItemList, &stepItemList2})
    for (const auto& item : *list) item->OnHide();
}

void QX03NovicePanel::OnShow() {
  QX03UIBase::OnShow();
  // A restart may come while a step of the last game is on view or still waiting.
  HideEveryStep();
  for (const auto* list : {&stepItemList, &stepItemList2})
    for (const auto& item : *list) item->StopWait();
  step = 0;
  index = 0;
  if (!stepItemList.empty()) stepItemList.front()->OnShow();
}

void QX03NovicePanel::ShowAt(int listIndex, int listStep) {
  // OnShow activates the panel and drops old waits, but it also shows the first hint, which has to
  // be hidden again before the wanted one appears.
  OnShow();
  HideEveryStep();
  // A list index other than 1 means the first list, as in nowList().
  index = listIndex == 1 ? 1 : 0;
  step = listStep;
  const auto& list = nowList();
  // A step of -1 shows nothing here but is kept for the next advance.
  if (step >= 0 && step < static_cast<int>(list.size())) list[static_cast<size_t>(step)]->OnShow();
}

void QX03NovicePanel::OnHide() {
  HideEveryStep();
  QX03UIBase::OnHide();
}

void QX03NovicePanel::OnNextStep() {
  // Board steps taken while the overlay is hidden must not move the tutorial on.
  if (!gameObject()->activeSelf()) return;
  // The same rule as the game's tutorial, over this panel's own lists.
  game::rules::Tutorial place{true, index, step};
  const game::rules::Lessons lessons{static_cast<int>(stepItemList.size()), static_cast<int>(stepItemList2.size())};
  if (!game::rules::Advance(place, lessons)) {
    platform::Log::Info("QX03NovicePanel: the tutorial is at its last step");
    return;
  }
  // The old item is hidden before index changes, because nowList() may then give the other list:
  // when index goes from 0 to 1, this is stepItemList and the later call returns stepItemList2.
  const auto& before = nowList();
  if (step >= 0 && step < static_cast<int>(before.size())) before[static_cast<size_t>(step)]->OnHide();
  index = place.index;
  step = place.step;
  const auto& now = nowList();
  if (step >= 0 && step < static_cast<int>(now.size())) now[static_cast<size_t>(step)]->OnShow();
}

void QX03NovicePanel::DeclareReferences(platform::ReferenceList& refs) const {
  refs.Need("stepItemList", stepItemList);
  refs.Need("stepItemList2", stepItemList2);
  refs.Need("step01_01Txt", step01_01Txt);
  refs.Need("step01_02_1Txt", step01_02_1Txt);
  refs.Need("step01_02_2Txt", step01_02_2Txt);
  refs.Need("step01_03_1Txt", step01_03_1Txt);
  refs.Need("step01_03_2Txt", step01_03_2Txt);
  refs.Need("step01_04_1Txt", step01_04_1Txt);
  refs.Need("step01_04_2Txt", step01_04_2Txt);
  refs.Need("step02_01_1Txt", step02_01_1Txt);
  refs.Need("step02_01_2Txt", step02_01_2Txt);
  refs.Need("step02_02_1Txt", step02_02_1Txt);
}

}  // namespace screens
