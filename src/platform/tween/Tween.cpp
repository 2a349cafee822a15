/*
 * Runs animations as TweenCore records shared between the Tween handles that configure them and
 * the TweenRunner that advances them. A factory such as MoveLocal gives a core its end value and
 * its read and write functions; Make has by then registered it with the World's runner, so chained
 * setters work on a core already in the list. Advancing a core uses up its delay, fixes its start
 * and change in Begin, then eases and writes values through Apply until its loops are over.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"

namespace platform {

using Values = std::array<float, 4>;

enum class TweenKind { Value, Jump, Timer };

struct TweenCore {
  TweenKind kind = TweenKind::Value;
  std::weak_ptr<SceneObject> target;
  std::weak_ptr<Component> graphic;  // alpha and colour tweens follow their graphic
  // Tells a tween made without a target, which lives on its own, from one whose target is gone;
  // the weak pointer locks to null in both cases.
  bool hasTarget = false;
  int dims = 0;
  Values start{}, end{}, change{};
  std::function<Values()> read;
  std::function<void(const Values&)> write;
  bool shortestRotation = false;  // wrap the change of dimension 0 into [-180, 180]
  float jumpPower = 0;
  int jumpHops = 1;

  double duration = 0;
  double delayLeft = 0;
  double elapsed = 0;
  int loops = 1;
  int completedLoops = 0;
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool begun = false;
  bool fromMode = false;
  bool killed = false;
  bool done = false;
  std::function<void()> onComplete;

  bool TargetAlive() const {
    if (!hasTarget) return true;
    auto obj = target.lock();
    if (!obj || !obj->IsAlive()) return false;
    if (!graphic.expired()) {
      auto g = graphic.lock();
      return g && g->IsAlive();
    }
    return true;
  }
  bool Live() const { return !killed && !done && TargetAlive(); }

  void Begin() {
    begun = true;
    if (!fromMode && read) start = read();
    for (int i = 0; i < dims; ++i) change[i] = end[i] - start[i];
    if (shortestRotation) {
      // From 350 to 10 degrees the change is -340, which becomes 20: the rotation ends at 370, the
      // same direction as 10.
      float c = std::fmod(change[0], 360.0f);
      if (c > 180) c -= 360;
      if (c < -180) c += 360;
      change[0] = c;
    }
  }

  // Puts the value of loop `loop` at linear progress p.
  void Apply(double p, int loop) {
    if (!write) return;
    // Loops count from 0, so the odd ones run back: in loop 1 a p of 0.25 is evaluated at 0.75.
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float q = static_cast<float>(backwards ? 1.0 - p : p);
    const float e = Evaluate(ease, q);
    Values v{};
    for (int i = 0; i < dims; ++i) v[i] = start[i] + change[i] * e;
    if (kind == TweenKind::Jump) {
      // Hops follow linear time although the path is eased. With 2 hops, q = 0.25 gives u = 0.5,
      // the top of the first arc, where 4 * u * (1 - u) is 1 and the full jumpPower is added.
      float hop = q * static_cast<float>(jumpHops);
      float u = hop - std::floor(hop);
      if (q >= 1.0f) u = 0;
      v[1] += jumpPower * 4 * u * (1 - u);
    }
    write(v);
  }

  // Advances by dt; true when the tween has ended (finished or dropped).
  bool Advance(double dt) {
    if (!Live()) return true;
    if (delayLeft > 0) {
      delayLeft -= dt;
      if (delayLeft > 1e-6) return false;
      // Time beyond the delay goes into the motion: a delay of 0.1 and a step of 0.25 leave 0.15.
      dt = -delayLeft;
      delayLeft = 0;
    }
    if (!begun) Begin();
    elapsed += dt;
    if (duration <= 0) elapsed = 0, duration = 0;
    // A long step can finish several loops: with duration 1, 3 loops and 2.5 elapsed, two are
    // taken off and loop 2 is applied at 0.5. The 1e-6 absorbs rounding in the summed steps.
    while (duration <= 0 || elapsed >= duration - 1e-6) {
      const bool last = loops >= 0 && completedLoops + 1 >= loops;
      if (last || duration <= 0) {
        Apply(1.0, completedLoops);
        if (loops < 0) return false;  // endless with no length: holds its end value
        done = true;
        if (onComplete) {
          // Moved out first, so the callback may call OnComplete on its own tween without
          // destroying the function being run. As done is already set, it sees an inactive handle.
          auto fn = std::move(onComplete);
          fn();
        }
        return true;
      }
      elapsed -= duration;
      ++completedLoops;
    }
    Apply(elapsed / duration, completedLoops);
    return false;
  }
};

Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (core_ && !core_->begun) core_->delayLeft = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
  if (core_) core_->loops = count == 0 ? 1 : count, core_->loopType = type;
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (core_) core_->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::From() {
  if (!core_ || core_->begun || !core_->read || core_->kind == TweenKind::Timer) return *this;
  // The given value becomes the start and the current value the end.
  core_->start = core_->end;
  // Read before the write below changes the target. Fading to 0 with From at alpha 1 gives start 0
  // and end 1.
  core_->end = core_->read();
  core_->fromMode = true;
  if (core_->write) core_->write(core_->start);
  return *this;
}
// Only sets a flag, so it can be called from a callback during a pass; the runner removes the core
// when a pass ends.
void Tween::Kill() {
  if (core_) core_->killed = true;
}
bool Tween::IsActive() const { return core_ && core_->Live(); }

void TweenRunner::Add(std::shared_ptr<TweenCore> core) { tweens_.push_back(std::move(core)); }

void TweenRunner::Advance(double dt) {
  // Tweens made by callbacks during this pass start with the next frame. The pass's list keeps
  // its storage from frame to frame.
  running_.assign(tweens_.begin(), tweens_.end());
  // Runs over the copy because a callback may add to tweens_ and move its storage.
  for (auto& t : running_) t->Advance(dt);
  running_.clear();
  // Asks Live again rather than using Advance's result, so tweens killed by a later callback go as
  // well.
  std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return !t->Live(); });
}

// A timer counts all the loops it has left: 3 loops of 2 seconds with 1 completed and 0.5 elapsed
// give 2 * 2 - 0.5 = 3.5. An endless timer adds nothing.
double TweenRunner::SecondsUntilNextChange() const {
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto& t : tweens_) {
    if (!t->Live()) continue;
    if (t->delayLeft > 0) {
      soonest = std::min(soonest, t->delayLeft);
    } else if (t->kind == TweenKind::Timer) {
      // A timer changes nothing until it completes.
      if (t->loops >= 0) soonest = std::min(soonest, (t->loops - t->completedLoops) * t->duration - t->elapsed);
    } else {
      return 0;
    }
  }
  return std::max(0.0, soonest);
}

void TweenRunner::Clear() { tweens_.clear(); }

namespace tween {
namespace {
std::shared_ptr<TweenCore> Make(SceneObject* target, float duration) {
  auto core = std::make_shared<TweenCore>();
  if (target) {
    core->target = target->shared_from_this();
    core->hasTarget = true;
  }
  core->duration = duration;
  World::Get().tweens().Add(core);
  return core;
}

std::shared_ptr<TweenCore> Vec3Tween(SceneObject* target, Vec3 to, float duration,
                                     std::function<Vec3(SceneObject&)> get,
                                     std::function<void(SceneObject&, Vec3)> set) {
  auto core = Make(target, duration);
  // Without a target the core has no write, yet it stays registered, runs its time and calls
  // onComplete.
  if (!target) return core;
  // Weak, because a strong pointer held by the core would keep the target alive.
  std::weak_ptr<SceneObject> weak = core->target;
  core->dims = 3;
  core->end = {to.x, to.y, to.z, 0};
  core->read = [weak, get] {
    auto o = weak.lock();
    Vec3 v = o ? get(*o) : Vec3{};
    return Values{v.x, v.y, v.z, 0};
  };
  core->write = [weak, set](const Values& v) {
    if (auto o = weak.lock()) set(*o, {v[0], v[1], v[2]});
  };
  return core;
}

Vec3 GetPos(SceneObject& o) { return o.localPosition(); }
void SetPos(SceneObject& o, Vec3 v) { o.SetLocalPosition(v); }
Vec3 GetScale(SceneObject& o) { return o.localScale; }
void SetScale(SceneObject& o, Vec3 v) { o.localScale = v; }

// Touches only `dims` channels from `firstDim` on, so a fade, which takes channel 3 alone, leaves
// red, green and blue to other tweens.
Tween GraphicTween(Graphic* target, Values to, int firstDim, int dims, float duration) {
  auto core = Make(target ? target->gameObject() : nullptr, duration);
  if (!target) return Tween(core);
  core->graphic = target->shared_from_this();
  std::weak_ptr<Component> weak = core->graphic;
  core->dims = dims;
  core->end = to;
  core->read = [weak, firstDim, dims] {
    Values v{};
    if (auto g = std::dynamic_pointer_cast<Graphic>(weak.lock())) {
      const float c[4] = {g->color.r, g->color.g, g->color.b, g->color.a};
      for (int i = 0; i < dims; ++i) v[i] = c[firstDim + i];
    }
    return v;
  };
  core->write = [weak, firstDim, dims](const Values& v) {
    if (auto g = std::dynamic_pointer_cast<Graphic>(weak.lock())) {
      float* c[4] = {&g->color.r, &g->color.g, &g->color.b, &g->color.a};
      for (int i = 0; i < dims; ++i) *c[firstDim + i] = v[i];
    }
  };
  return Tween(core);
}
}  // namespace

Tween MoveLocal(SceneObject* target, Vec3 to, float duration) {
  return Tween(Vec3Tween(target, to, duration, GetPos, SetPos));
}
Tween ScaleTo(SceneObject* target, float to, float duration) { return ScaleTo(target, Vec3{to, to, to}, duration); }
Tween ScaleTo(SceneObject* target, Vec3 to, float duration) {
  return Tween(Vec3Tween(target, to, duration, GetScale, SetScale));
}
Tween JumpLocal(SceneObject* target, Vec3 to, float power, int hops, float duration) {
  auto core = Vec3Tween(target, to, duration, GetPos, SetPos);
  core->kind = TweenKind::Jump;
  core->jumpPower = power;
  core->jumpHops = std::max(1, hops);
  return Tween(core);
}
Tween RotateLocal(SceneObject* target, float toDegrees, float duration, RotateMode mode) {
  auto core = Make(target, duration);
  if (!target) return Tween(core);
  std::weak_ptr<SceneObject> weak = core->target;
  core->dims = 1;
  core->end = {toDegrees, 0, 0, 0};
  // From 0 to 720, Shortest leaves a change of 0 and no motion, while FullValue turns twice.
  core->shortestRotation = mode == RotateMode::Shortest;
  core->read = [weak] {
    auto o = weak.lock();
    return Values{o ? o->localRotation : 0.0f, 0, 0, 0};
  };
  core->write = [weak](const Values& v) {
    if (auto o = weak.lock()) o->localRotation = v[0];
  };
  return Tween(core);
}
Tween Fade(Graphic* target, float toAlpha, float duration) {
  return GraphicTween(target, {toAlpha, 0, 0, 0}, 3, 1, duration);
}
Tween ColorTo(Graphic* target, Color to, float duration) {
  return GraphicTween(target, {to.r, to.g, to.b, to.a}, 0, 4, duration);
}
// Has no read or write, so just its delay, duration, loops and callback matter, and From leaves it
// as it is.
Tween Timer(SceneObject* owner, float duration) {
  auto core = Make(owner, duration);
  core->kind = TweenKind::Timer;
  return Tween(core);
}
}  // namespace tween

}  // namespace platform
