#pragma once
// Shown over the board when a game ends: the points of that game and the title in the device's
// language.
#include "platform/ui/Graphic.h"
#include "screens/QX03UIBase.h"

namespace screens {

class QX03ResultPanel : public Panel<QX03ResultPanel> {
 public:
  platform::Ref<platform::Label> scoreTxt;
  platform::Ref<platform::Image> titleCh;
  platform::Ref<platform::Image> titleEn;

  // Activates the panel and shows "+ " and the game manager's score.
  void OnShow() override;
};

}  // namespace screens
