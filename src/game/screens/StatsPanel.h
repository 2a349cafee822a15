#pragma once
// The statistics page, opened from the difficulty selection in its place (closing it shows the
// selection again): one difficulty at a time, its name and badge between the previous and next
// buttons, and its figures (games played and finished, skewers made, customers served and lost,
// best and average score, the longest run of games with a served customer). It opens on the
// difficulty last shown.
#include <vector>

#include "game/screens/QX03UIBase.h"
#include "platform/ui/Graphic.h"
#include "vocabulary/GameDiff_QX03.h"

namespace screens {

class StatsPanel : public Panel<StatsPanel> {
 public:
  // One figure: its caption and its value.
  struct Row {
    platform::Ref<platform::Label> caption;
    platform::Ref<platform::Label> value;
  };

  platform::Ref<platform::Label> titleTxt;
  platform::Ref<platform::Label> diffTxt;    // the difficulty's name
  platform::Ref<platform::Image> diffBadge;  // its badge, as on the selection
  std::vector<Row> rows;                     // in the order of Captions()
  game::GameDiff_QX03 diff = game::GameDiff_QX03::Diff01;

  // The Chinese keys of the figures' captions, in row order.
  static const std::vector<const char*>& Captions();

  // Reads the figures of `diff` again.
  void OnShow() override;
  void InitLanguage() override;
  void DeclareReferences(platform::ReferenceList& refs) const override;

  void OnPrevBtnEvent();
  void OnNextBtnEvent();
  void OnCloseBtnEvent();

 private:
  void ShowDiff();
  void Step(int by);
};

}  // namespace screens
