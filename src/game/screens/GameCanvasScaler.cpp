#include "game/screens/GameCanvasScaler.h"

namespace screens {

void GameCanvasScaler::onStart() {
  CanvasScaler::onStart();
  ApplyRule(platform::Screen::width(), platform::Screen::height());
}

void GameCanvasScaler::ScreenSizeIs(int screenW, int screenH) {
  // Before its start the scene's own match factor holds, as it did for the first frame.
  if (ruleW_ == 0 || (screenW == ruleW_ && screenH == ruleH_)) return;
  ApplyRule(screenW, screenH);
}

void GameCanvasScaler::ApplyRule(int screenW, int screenH) {
  ruleW_ = screenW, ruleH_ = screenH;
  matchWidthOrHeight = 1;
  // Screen width in reference units when the height is matched.
  const float widthAtMatchedHeight =
      static_cast<float>(screenW) / (static_cast<float>(screenH) / referenceResolution.y);
  if (referenceResolution.x > widthAtMatchedHeight) matchWidthOrHeight = 0;
}

}  // namespace screens
