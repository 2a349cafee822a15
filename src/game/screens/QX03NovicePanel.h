#pragma once
// The tutorial overlay of the Easy game: two lists of hint steps, one step shown at a time.
// The board shows it at every Easy set-up, which starts the first list again; the game manager
// advances it after every board step and hides it whenever the player leaves the board or sets
// up another game. A saved game keeps the list and step on view.
#include <vector>

#include "game/screens/QX003NoviceStepItem.h"
#include "game/screens/QX03UIBase.h"
#include "platform/ui/Graphic.h"

namespace screens {

class QX03NovicePanel : public Panel<QX03NovicePanel> {
 public:
  std::vector<platform::Ref<QX003NoviceStepItem>> stepItemList;   // steps of the opening
  std::vector<platform::Ref<QX003NoviceStepItem>> stepItemList2;  // steps after the first served customer
  int step = 0;   // position in the current list; -1 before the second list's first step
  int index = 0;  // 0 = first list, 1 = second

  // Hint texts; by their names they belong to steps 1 to 4 of the first list and 1 and 2 of the second.
  platform::Ref<platform::Label> step01_01Txt;
  platform::Ref<platform::Label> step01_02_1Txt;
  platform::Ref<platform::Label> step01_02_2Txt;
  platform::Ref<platform::Label> step01_03_1Txt;
  platform::Ref<platform::Label> step01_03_2Txt;
  platform::Ref<platform::Label> step01_04_1Txt;
  platform::Ref<platform::Label> step01_04_2Txt;
  platform::Ref<platform::Label> step02_01_1Txt;
  platform::Ref<platform::Label> step02_01_2Txt;
  platform::Ref<platform::Label> step02_02_1Txt;
  void DeclareReferences(platform::ReferenceList& refs) const override;

  const std::vector<platform::Ref<QX003NoviceStepItem>>& nowList() const {
    return index == 1 ? stepItemList2 : stepItemList;
  }

  void InitLanguage() override;
  // Activates the panel and starts over: every step of both lists hidden and its wait dropped,
  // then the first step of the first list shown.
  void OnShow() override;
  // Activates the panel on a given step of a list (a resumed Easy game).
  void ShowAt(int listIndex, int listStep);
  // Deactivates the panel together with the step on view.
  void OnHide() override;
  // Hides the current step and shows the next; switches to the second list once the first is used up.
  void OnNextStep();

 private:
  void HideEveryStep();
};

}  // namespace screens
