#pragma once
// Draws the label it sits on at the settings' text size: its own size made
// GameSettings::FontSizeStep() steps larger. Whatever size the game or the layout gives the label
// is taken as its own size, so the two never fight; the setting shows from the next frame on.
#include "platform/core/Component.h"
#include "platform/ui/Graphic.h"

namespace screens {

class TextSizeStep : public platform::Behaviour<TextSizeStep> {
 public:
  void onUpdate() override;

 private:
  int ownSize_ = 0;  // the size the label had before this stepped it
  int drawn_ = 0;    // the size this last gave it
};

}  // namespace screens
