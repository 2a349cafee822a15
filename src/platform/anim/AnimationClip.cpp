/*
 * Turns keyed curves into property values: sampling a clip finds each curve's target below the
 * root, evaluates the curve at the given time and writes the result. Curves are sorted when added,
 * which the search in evaluation relies on. Sampling keeps no playback state, so one clip can
 * serve several objects.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"

namespace platform {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key later than time. The two checks above ensure that it exists and has a key
  // before it.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  auto prev = next - 1;
  const float span = next->time - prev->time;
  // Sorted keys give a span above zero here; this guards the division for a curve filled by hand
  // out of order.
  if (span <= 0) return next->value;
  // Keys (1, 10) and (3, 20) at time 1.5 give 10 + 10 * 0.5 / 2 = 12.5.
  return prev->value + (next->value - prev->value) * (time - prev->time) / span;
}

AnimationClip& AnimationClip::AddCurve(AnimationCurve curve) {
  // A stable sort keeps keys of equal time in the order given, so a pair of them makes a jump from
  // the first value to the second.
  std::stable_sort(curve.keys.begin(), curve.keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  if (!curve.keys.empty()) length_ = std::max(length_, curve.keys.back().time);
  curves_.push_back(std::move(curve));
  return *this;
}

namespace {
// Returns false when the target lacks what the property needs, which the caller logs.
bool Apply(SceneObject& target, AnimatedProperty property, float value) {
  switch (property) {
    case AnimatedProperty::PositionX: {
      // Changes one axis of the current position, so separate X and Y curves on one object do not
      // overwrite each other.
      Vec3 p = target.localPosition();
      p.x = value;
      target.SetLocalPosition(p);
      return true;
    }
    case AnimatedProperty::PositionY: {
      Vec3 p = target.localPosition();
      p.y = value;
      target.SetLocalPosition(p);
      return true;
    }
    case AnimatedProperty::ScaleX: target.localScale.x = value; return true;
    case AnimatedProperty::ScaleY: target.localScale.y = value; return true;
    case AnimatedProperty::Rotation: target.localRotation = value; return true;
    case AnimatedProperty::Width: target.sizeDelta.x = value; return true;
    case AnimatedProperty::Height: target.sizeDelta.y = value; return true;
    case AnimatedProperty::Alpha:
      if (auto* graphic = target.GetComponent<Graphic>()) {
        graphic->color.a = value;
        return true;
      }
      return false;
  }
  return false;
}
}  // namespace

void AnimationClip::Sample(SceneObject& root, float time) const {
  for (const auto& curve : curves_) {
    SceneObject* target = curve.path.empty() ? &root : root.Find(curve.path);
    // A failed curve does not stop the rest, and it logs again on each sample.
    if (!target || !Apply(*target, curve.property, curve.Evaluate(time)))
      Log::Error("Animation clip " + name_ + ": nothing to animate at '" + curve.path + "' under " + root.name());
  }
}

}  // namespace platform
