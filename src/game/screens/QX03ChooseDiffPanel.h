#pragma once
// The difficulty selection: seven entries, Easy, Normal, Advance, Hard, then the endless Normal,
// Advance and Hard. The entry at list position i is open once the stored unlock index is at
// least i, so the list order is part of the unlock rule.
#include <vector>

#include "game/screens/QX03ChooseDiffItem.h"
#include "game/screens/QX03UIBase.h"

namespace screens {

class QX03ChooseDiffPanel : public Panel<QX03ChooseDiffPanel> {
 public:
  std::vector<platform::Ref<QX03ChooseDiffItem>> itemList;  // in display order
  void DeclareReferences(platform::ReferenceList& refs) const override;

  // Activates the panel and refreshes every entry's best score and lock from the store.
  void OnShow() override;
  // Back to the start screen.
  void OnCloseBtn();
};

}  // namespace screens
