#pragma once
// Tweens: values of scene objects animated over game time.
//
// A "to" tween reads its start value when its delay is over; a "from" tween (From()) puts its
// start value in place at once and animates back to the value the target had. Loops restart
// or go back and forth (every second loop runs the same eased curve backwards in time). The
// completion callback runs after the last loop, never for endless tweens. Kill() stops a tween
// where it stands without its callback; a handle of a finished or killed tween is inert.
// A tween dies silently with its target object.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace platform {

class SceneObject;
class Graphic;

enum class LoopType { Restart, Yoyo };
enum class RotateMode { Shortest, FullValue };

struct TweenCore;

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // count: number of loops, -1 for endless.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& OnComplete(std::function<void()> fn);
  // Turns this tween into a "from" tween: the target jumps to the given end value now and
  // animates back to where it was.
  Tween& From();

  void Kill();
  // True while the tween can still run (not finished, not killed, target alive).
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }

 private:
  std::shared_ptr<TweenCore> core_;
};

namespace tween {
Tween MoveLocal(SceneObject* target, Vec3 to, float duration);
Tween ScaleTo(SceneObject* target, float to, float duration);
Tween ScaleTo(SceneObject* target, Vec3 to, float duration);
// Moves along a straight eased path while hopping `hops` times, each hop `power` units high.
Tween JumpLocal(SceneObject* target, Vec3 to, float power, int hops, float duration);
Tween RotateLocal(SceneObject* target, float toDegrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween Fade(Graphic* target, float toAlpha, float duration);
Tween ColorTo(Graphic* target, Color to, float duration);
// A plain timer; `owner` (may be null) ties its life to an object.
Tween Timer(SceneObject* owner, float duration);
}  // namespace tween

// Runs every live tween; owned by the World.
class TweenRunner {
 public:
  void Add(std::shared_ptr<TweenCore> core);
  void Advance(double dt);
  void Clear();
  size_t Count() const { return tweens_.size(); }
  // Seconds of game time until a tween changes something: 0 while one is moving, the rest of a
  // delay or of a timer, infinity without tweens. A window loop may sleep until then.
  double SecondsUntilNextChange() const;

 private:
  std::vector<std::shared_ptr<TweenCore>> tweens_;
  std::vector<std::shared_ptr<TweenCore>> running_;
};

}  // namespace platform
