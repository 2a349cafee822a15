#pragma once
// The standard coroutine support, from wherever the standard library keeps it: clang 14's
// libc++ (the web build's) has only <experimental/coroutine>, g++ 12 has <coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace platform::coro
#else
#include <experimental/coroutine>
namespace platform::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace platform::coro
#endif
