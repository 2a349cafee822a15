#include "screens/GameCanvasScaler.h"

namespace screens {

void GameCanvasScaler::onStart() {
  CanvasScaler::onStart();
  matchWidthOrHeight = 1;
  const float screenW = static_cast<float>(platform::Screen::width());
  const float screenH = static_cast<float>(platform::Screen::height());
  // Screen width in reference units when the height is matched.
  const float widthAtMatchedHeight = screenW / (screenH / referenceResolution.y);
  if (referenceResolution.x > widthAtMatchedHeight) matchWidthOrHeight = 0;
}

}  // namespace screens
