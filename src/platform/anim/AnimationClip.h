#pragma once
// A clip of the legacy animation component: keyed values over time, each curve driving one
// property of the animated object or of a descendant named by path. Values between keys are
// interpolated linearly; before the first key the first value holds, after the last the last.
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SceneObject;

enum class AnimatedProperty { PositionX, PositionY, ScaleX, ScaleY, Rotation, Alpha, Width, Height };

struct Keyframe {
  float time = 0;
  float value = 0;
};

struct AnimationCurve {
  std::string path;  // "" for the animated object itself, else "child/grandchild"
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::vector<Keyframe> keys;  // in time order

  float Evaluate(float time) const;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // Adds a curve; its keys are put in time order.
  AnimationClip& AddCurve(AnimationCurve curve);
  const std::vector<AnimationCurve>& curves() const { return curves_; }
  // Time of the last key of any curve.
  float length() const { return length_; }

  // Puts every curve's value at `time` on `root` (a curve whose path or graphic is missing is
  // skipped with one log line).
  void Sample(SceneObject& root, float time) const;

 private:
  std::string name_;
  std::vector<AnimationCurve> curves_;
  float length_ = 0;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace platform
