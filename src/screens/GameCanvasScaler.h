#pragma once
// The canvas scaler of the game: before its first frame it matches the height, unless the screen
// is relatively narrower than the reference resolution, in which case it matches the width so
// the whole reference width stays visible. The choice is made once; later size changes only
// rescale with that choice.
#include "platform/ui/Canvas.h"

namespace screens {

class GameCanvasScaler : public platform::Behaviour<GameCanvasScaler, platform::CanvasScaler> {
 public:
  void onStart() override;
};

}  // namespace screens
