#pragma once
// Routines: functions that pause and resume on later frames, written as C++20 coroutines.
//
//   platform::Routine Load() {
//     co_await platform::NextFrame{};        // resumes in the next frame, after onUpdate
//     co_await platform::EndOfFrame{};       // resumes at the end of the current frame
//     co_await platform::WaitSeconds{0.5f};  // resumes once 0.5 s of game time have passed
//   }
//   scheduler.Start(ownerComponent, Load());
//
// A routine runs up to its first wait as soon as it is started. It dies silently with its owner.
#include <exception>
#include <utility>

#include "platform/core/Coroutine.h"

namespace platform {

enum class RoutineWait { None, NextFrame, EndOfFrame, Seconds };

class Routine {
 public:
  struct promise_type {
    RoutineWait wait = RoutineWait::None;
    double seconds = 0;
    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

namespace detail {
template <RoutineWait Kind>
struct WaitAwaiter {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Kind;
    h.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame : detail::WaitAwaiter<RoutineWait::NextFrame> {};
struct EndOfFrame : detail::WaitAwaiter<RoutineWait::EndOfFrame> {};
struct WaitSeconds : detail::WaitAwaiter<RoutineWait::Seconds> {
  explicit WaitSeconds(float s) { seconds = s; }
};

}  // namespace platform
