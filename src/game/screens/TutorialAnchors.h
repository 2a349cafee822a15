#pragma once
// Keeps the tutorial's steps on what they explain: each step was laid out around a point of the
// board (a piece's cell, an arrow, Next) as it stood when the scene was built; whenever the
// board is laid out anew (a resized window, a turned phone) the step moves by as much as that
// point did. It sits on the tutorial panel, so hidden steps follow too and show in place.
#include <vector>

#include "platform/core/SceneObject.h"

namespace screens {

class TutorialAnchors : public platform::Behaviour<TutorialAnchors> {
 public:
  // Keeps `step` (a child of this panel) where it is now relative to `point` of `target`.
  void Add(platform::SceneObject* step, platform::SceneObject* target, platform::Vec2 point);
  void onUpdate() override;

 private:
  struct Anchor {
    platform::Ref<platform::SceneObject> step;
    platform::Ref<platform::SceneObject> target;
    platform::Vec2 point;   // in the target's own units
    platform::Vec2 pinned;  // where that point was, in the panel, when the step was laid out
  };
  platform::Vec2 InPanel(const Anchor& anchor) const;
  std::vector<Anchor> anchors_;
};

}  // namespace screens
