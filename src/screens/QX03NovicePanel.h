#pragma once
// The tutorial overlay of the Easy game: two lists of hint steps, one step shown at a time.
// The board shows it at every Easy set-up; the game manager advances it after every step.
#include <vector>

#include "platform/core/SceneObject.h"
#include "screens/QX03UIBase.h"

namespace screens {

class QX03NovicePanel : public Panel<QX03NovicePanel> {
 public:
  std::vector<platform::Ref<QX03UIBase>> stepItemList;   // steps of the opening
  std::vector<platform::Ref<QX03UIBase>> stepItemList2;  // steps after the first served customer
  int step = 0;   // position in the current list; -1 before the second list's first step
  int index = 0;  // 0 = first list, 1 = second

  const std::vector<platform::Ref<QX03UIBase>>& nowList() const { return index == 1 ? stepItemList2 : stepItemList; }

  // Activates the panel and shows the first step of the first list.
  void OnShow() override;
  // Hides the current step and shows the next; switches to the second list once the first is used up.
  void OnNextStep();
};

}  // namespace screens
