#pragma once
// The stall behind every screen, never stretched: the stall's art keeps its aspect at the
// canvas's height (a taller screen shows less of its sides), and where the canvas is wider than
// the art the neighbouring stalls continue it to both edges, tile after tile.
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"

namespace game {

class StallBackdrop : public platform::Behaviour<StallBackdrop> {
 public:
  platform::Ref<platform::SceneObject> stall;  // the 1080 × 1920 art
  platform::SpritePtr sideTile;                // a neighbouring stall, joins itself side by side
  platform::Color sideFallback;                // its colour without the art

  void DeclareReferences(platform::ReferenceList& refs) const override;
  void onStart() override { Apply(); }
  void onUpdate() override;
  void Apply();

 private:
  platform::Vec2 laidOutFor_{0, 0};
  std::vector<platform::Ref<platform::SceneObject>> tiles_;
};

}  // namespace game
