#pragma once
// The canvas scaler of the game: before its first frame it matches the height, unless the screen
// is relatively narrower than the reference resolution, in which case it matches the width so
// the whole reference width stays visible. Whenever the screen's size changes afterwards (a
// window resized, a phone turned, a browser's viewport changed) the same rule is applied again,
// so a narrowed window never cuts off the edges of the panels.
#include "platform/ui/Canvas.h"

namespace screens {

class GameCanvasScaler : public platform::Behaviour<GameCanvasScaler, platform::CanvasScaler> {
 public:
  void onStart() override;
  void ScreenSizeIs(int screenW, int screenH) override;

 private:
  void ApplyRule(int screenW, int screenH);
  int ruleW_ = 0, ruleH_ = 0;  // the screen the rule was last applied for; 0 before the start
};

}  // namespace screens
