#pragma once
// What a skewer earned, rising from the served customer: "+N" with the patience multiplier
// "×M" under it, drifting up and fading out. It holds no input: the player reads it while the
// skewer flies.
#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace game {

class ScorePopup : public platform::Behaviour<ScorePopup> {
 public:
  static constexpr float kRise = 120;      // canvas units
  static constexpr float kSeconds = 1.6f;  // rising; the last half fades
  platform::Ref<platform::Label> pointsTxt;
  platform::Ref<platform::Label> multiplierTxt;
  void DeclareReferences(platform::ReferenceList& refs) const override;

  void Show(int points, int multiplier);
  void Hide();

 private:
  void Stop();
  std::optional<platform::Vec3> home_;
  std::optional<platform::Tween> rise_;
  std::optional<platform::Tween> fadePoints_;
  std::optional<platform::Tween> fadeMultiplier_;
};

}  // namespace game
