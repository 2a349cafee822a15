#pragma once
// The difficulty selection: seven entries, Easy, Normal, Advance, Hard, then the endless Normal,
// Advance and Hard. The entry at list position i is open once the stored unlock index is at
// least i, so the list order is part of the unlock rule. Its Stats button puts the statistics in
// its place; under the list, today's deal (open to everyone) with the run of days in a row.
#include <vector>

#include "game/screens/QX03ChooseDiffItem.h"
#include "game/screens/QX03UIBase.h"
#include "platform/ui/Graphic.h"

namespace screens {

class StatsPanel;

class QX03ChooseDiffPanel : public Panel<QX03ChooseDiffPanel> {
 public:
  std::vector<platform::Ref<QX03ChooseDiffItem>> itemList;  // in display order
  platform::Ref<StatsPanel> statsPanel;
  platform::Ref<platform::Label> dailyTxt;
  void DeclareReferences(platform::ReferenceList& refs) const override;

  // Activates the panel and refreshes every entry's best score and lock from the store.
  void OnShow() override;
  // Back to the start screen.
  void OnCloseBtn();
  void OnStatsBtn();
  // Today's deal.
  void OnDailyBtn();
};

}  // namespace screens
