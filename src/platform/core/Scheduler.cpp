/*
 * Keeps delayed calls and suspended coroutines until a frame phase finds them due. RunDue and
 * RunEndOfFrame first move the due entries to a local list and then run them, so the code they run
 * may add calls or routines without disturbing the loop. A coroutine handle doesn't own its frame:
 * an entry taken off the list is either resumed and put back or destroyed.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
std::weak_ptr<Component> WeakOf(Component* c) {
  return c ? std::weak_ptr<Component>(c->shared_from_this()) : std::weak_ptr<Component>();
}
bool SameOwner(const std::weak_ptr<Component>& w, const Component* c) {
  auto sp = w.lock();
  return sp && sp.get() == c;
}
}  // namespace

Scheduler::~Scheduler() { Clear(); }

template <class Work>
bool Scheduler::OwnerAlive(const Work& w) {
  if (!w.hasOwner) return true;  // work without an owner always runs
  auto sp = w.owner.lock();
  return sp && sp->IsAlive();
}

void Scheduler::Invoke(Component* owner, float seconds, std::function<void()> fn) {
  // hasOwner tells a call made without an owner, which runs regardless, from one whose owner has
  // died. A negative delay counts as zero.
  calls_.push_back(
      {WeakOf(owner), owner != nullptr, Time::timeAsDouble() + std::max(0.0f, seconds), order_++, std::move(fn)});
}

void Scheduler::CancelInvokes(Component* owner) {
  std::erase_if(calls_, [&](const Call& c) { return SameOwner(c.owner, owner); });
}

void Scheduler::Start(Component* owner, Routine routine) {
  Running r{WeakOf(owner), owner != nullptr, routine.Release(), 0, Time::frameCount()};
  if (!r.handle) return;
  // r stays outside routines_ while it runs, since its body may start other routines and so
  // reallocate the vector.
  if (Resume(r)) routines_.push_back(r);
}

void Scheduler::StopRoutines(Component* owner) {
  std::erase_if(routines_, [&](Running& r) {
    if (!SameOwner(r.owner, owner)) return false;
    r.handle.destroy();
    return true;
  });
}

bool Scheduler::Resume(Running& r) {
  r.handle.resume();
  if (r.handle.done()) {
    r.handle.destroy();
    return false;
  }
  auto& p = r.handle.promise();
  // A NextFrame wait compares against this, so a routine resumed in frame 7 isn't due before frame
  // 8.
  r.startedFrame = Time::frameCount();
  if (p.wait == RoutineWait::Seconds) r.resumeAt = Time::timeAsDouble() + p.seconds;
  return true;
}

void Scheduler::RunDue(double now) {
  // Delayed calls in the order they fall due (ties: the order they were made).
  std::vector<Call> due;
  std::erase_if(calls_, [&](Call& c) {
    // The margin lets a call run in the frame whose summed deltas land a rounding error short of
    // c.at.
    if (c.at > now + 1e-6) return false;
    due.push_back(std::move(c));
    return true;
  });
  std::sort(due.begin(), due.end(),
            [](const Call& a, const Call& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
  for (auto& c : due)
    if (OwnerAlive(c)) c.fn();

  // Routines waiting for the next frame or for seconds.
  std::vector<Running> ready;
  std::erase_if(routines_, [&](Running& r) {
    if (!OwnerAlive(r)) {
      r.handle.destroy();
      return true;
    }
    auto wait = r.handle.promise().wait;
    bool isDue = (wait == RoutineWait::NextFrame && Time::frameCount() > r.startedFrame) ||
                 (wait == RoutineWait::Seconds && r.resumeAt <= now + 1e-6);
    if (isDue) ready.push_back(r);
    return isDue;
  });
  for (auto& r : ready) {
    if (!OwnerAlive(r)) {
      r.handle.destroy();  // the owner died while earlier work ran
      continue;
    }
    if (Resume(r)) routines_.push_back(r);
  }
}

void Scheduler::RunEndOfFrame() {
  std::vector<Running> ready;
  std::erase_if(routines_, [&](Running& r) {
    bool isDue = r.handle.promise().wait == RoutineWait::EndOfFrame;
    if (isDue) ready.push_back(r);
    return isDue;
  });
  // A routine that waits for EndOfFrame again goes back to routines_, not to ready, so it goes on
  // in the next frame.
  for (auto& r : ready) {
    if (!OwnerAlive(r)) {
      r.handle.destroy();
      continue;
    }
    if (Resume(r)) routines_.push_back(r);
  }
}

double Scheduler::NextDueTime(double now) const {
  double next = std::numeric_limits<double>::infinity();
  for (const auto& c : calls_) next = std::min(next, c.at);
  // A call due at 5.0 with now at 3.0 gives 5.0, but one routine waiting for a frame brings it
  // down to 3.0.
  for (const auto& r : routines_)
    next = std::min(next, r.handle.promise().wait == RoutineWait::Seconds ? r.resumeAt : now);
  return std::max(next, now);
}

void Scheduler::Clear() {
  for (auto& r : routines_) r.handle.destroy();
  routines_.clear();
  calls_.clear();
}

}  // namespace platform
