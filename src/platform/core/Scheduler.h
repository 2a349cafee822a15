#pragma once
// Delayed calls and routines, each owned by a component: when the owner's object is destroyed
// they are dropped without running.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Component;

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  // Calls fn once `seconds` of game time from now (at the delayed-call phase of that frame).
  void Invoke(Component* owner, float seconds, std::function<void()> fn);
  void CancelInvokes(Component* owner);
  // Starts a routine: it runs at once up to its first wait.
  void Start(Component* owner, Routine routine);
  void StopRoutines(Component* owner);

  // Frame phases.
  void RunDue(double now);
  void RunEndOfFrame();
  void Clear();
  size_t PendingCount() const { return calls_.size() + routines_.size(); }
  // Game time at which the earliest delayed call or routine falls due: `now` when a routine
  // waits for a frame, infinity when nothing waits. A window loop may sleep until then.
  double NextDueTime(double now) const;

 private:
  struct Call {
    std::weak_ptr<Component> owner;
    bool hasOwner;
    double at;
    long order;
    std::function<void()> fn;
  };
  struct Running {
    std::weak_ptr<Component> owner;
    bool hasOwner;
    Routine::Handle handle;
    double resumeAt = 0;
    long startedFrame = 0;
  };
  // Resumes a routine and records its next wait; false when it has finished.
  bool Resume(Running& r);
  template <class Work>
  static bool OwnerAlive(const Work& w);
  std::vector<Call> calls_;
  std::vector<Running> routines_;
  long order_ = 0;
};

}  // namespace platform
