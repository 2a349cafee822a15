/*
 * Compares where a target's point lies in the panel now with where it lay when Add was called, and
 * offsets the step by the difference.
 */
#include "game/screens/TutorialAnchors.h"

namespace screens {

platform::Vec2 TutorialAnchors::InPanel(const Anchor& anchor) const {
  const platform::Vec2 onCanvas = anchor.target->LocalToWorld().Apply(anchor.point);
  return gameObject()->LocalToWorld().Inverse().Apply(onCanvas);
}

void TutorialAnchors::Add(platform::SceneObject* step, platform::SceneObject* target, platform::Vec2 point) {
  Anchor anchor{platform::Ref<platform::SceneObject>(step), platform::Ref<platform::SceneObject>(target), point, {}};
  anchor.pinned = InPanel(anchor);
  anchors_.push_back(anchor);
}

void TutorialAnchors::onUpdate() {
  for (const Anchor& anchor : anchors_) {
    platform::SceneObject* step = anchor.step.get();
    if (!step || !anchor.target) continue;
    const platform::Vec2 now = InPanel(anchor);
    const platform::Vec2 moved{now.x - anchor.pinned.x, now.y - anchor.pinned.y};
    // The offset is set, not added up, which takes the step to start at (0, 0): a point pinned at
    // (100, 50) and now at (130, 50) puts it at (30, 0).
    if (step->anchoredPosition.x != moved.x || step->anchoredPosition.y != moved.y) step->anchoredPosition = moved;
  }
}

}  // namespace screens
