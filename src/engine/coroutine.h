#pragma once
// The one place that picks the coroutine library. The browser build's standard library
// keeps it under <experimental/coroutine>; everything else in the game names
// engine::coro::coroutine_handle and friends and never includes either header itself.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
