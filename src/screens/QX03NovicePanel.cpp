/*
 * Steps through two lists of tutorial items, hiding the current one before showing the next.
 */
#include "screens/QX03NovicePanel.h"

#include "platform/Log.h"

namespace screens {

namespace {
void ShowItem(const platform::Ref<QX03UIBase>& item, bool shown) {
  // An empty slot in a list still counts as a step but shows nothing.
  if (!item) return;
  if (shown)
    item->OnShow();
  else
    item->OnHide();
}
}  // namespace

void QX03NovicePanel::OnShow() {
  QX03UIBase::OnShow();
  step = 0;
  index = 0;
  if (!stepItemList.empty()) ShowItem(stepItemList.front(), true);
}

void QX03NovicePanel::OnNextStep() {
  if (!gameObject()->activeSelf()) return;
  const auto& list = nowList();
  const int count = static_cast<int>(list.size());
  if (step >= count) {
    platform::Log::Info("已经到了最后一步");
    return;
  }
  if (step >= 0) ShowItem(list[static_cast<size_t>(step)], false);
  ++step;
  if (step < count) {
    ShowItem(list[static_cast<size_t>(step)], true);
    return;
  }
  // After the first list nothing is on view: step -1 makes the next call show item 0 of the second
  // list.
  if (index == 0) {
    step = -1;
    index = 1;
  }
}

}  // namespace screens
