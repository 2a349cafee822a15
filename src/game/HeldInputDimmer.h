#pragma once
// Dims the board's Next button and lane arrows while input is held (the hub's count above 0),
// so the player sees why a press only clicks. The buttons stay interactable: a press still plays
// the click and does nothing else, as the board's gate says.
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {

class HeldInputDimmer : public platform::Behaviour<HeldInputDimmer> {
 public:
  static constexpr float kDimming = 0.55f;  // each colour channel, while held
  std::vector<platform::Ref<platform::Button>> buttons;
  void DeclareReferences(platform::ReferenceList& refs) const override;

  void onUpdate() override;
  bool isDimmed() const { return dimmed_; }

 private:
  bool dimmed_ = false;
  std::vector<platform::Color> undimmed_;  // the buttons' own colours, while dimmed
};

}  // namespace game
