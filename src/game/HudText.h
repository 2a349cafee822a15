#pragma once
// The sizes of the board screen's small texts in one place: captions, countdown badges,
// remarks and the hint's texts. Each label that shows one carries a HudText naming its role, so
// a "large text" choice makes every one of them a step larger at once, on screen and in every
// piece dealt afterwards.
//
// The sizes are canvas units, chosen so that on the smallest screens the game lays out for (a
// 9:16 canvas, a third of a pixel per unit; the board at 0.7 of its units) every one of them
// is at least 12 pixels tall.
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"

namespace game {

enum class HudRole {
  Caption,      // the score plates' captions
  Badge,        // a piece's countdown, inside the board
  ShadowCount,  // the countdown on a piece's landing shadow, inside the board
  Remark,       // a customer's speech bubble (the smallest it shrinks to)
  HintCount,    // the count on the hint bulb and the ad button's "+1"
  HintTip,      // the hint's plan plate
  Patience,     // a customer's patience number
};

struct HudSize {
  int size;
  int smallest;  // a label may shrink to this to fit its rect (the same: it never shrinks)
};

class HudText : public platform::Behaviour<HudText> {
 public:
  HudRole role = HudRole::Caption;

  // The size of a role, one step larger with large text.
  static HudSize SizeOf(HudRole role, bool large);
  // Large text on or off for every label with a role, from the next frame on.
  static void SetLargeText(bool large);
  static bool LargeText();
  // Gives `label` its role's size and keeps it there.
  static HudText* Apply(platform::Label* label, HudRole role);

  void onStart() override { Resize(); }
  void onUpdate() override;

 private:
  void Resize();
  int appliedFor_ = -1;  // the large-text generation applied; -1 before the first
};

}  // namespace game
