#pragma once
// Cooperative routines: a component starts one with StartRoutine and the engine
// resumes it each frame, after the per-frame updates, once its wait is over. Waits
// in seconds run on game time, so they stand still while the time scale is 0.
//
//   engine::Routine Countdown() {
//       co_await engine::WaitSeconds(1.5f);
//       co_await engine::NextFrame();
//       co_await engine::WaitUntil([&] { return ready; });
//   }
#include "engine/coroutine.h"
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineWait {
    enum class Kind { None, Seconds, Frame, Until };
    Kind kind = Kind::None;
    double untilTime = 0;      // Seconds: game time at which to resume
    long afterFrame = 0;       // Frame: resume in a frame after this one
    std::function<bool()> condition;  // Until
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Implemented in engine.cpp: they read the running engine's clock.
double CurrentGameTime();
long CurrentFrame();

struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {RoutineWait::Kind::Seconds, CurrentGameTime() + seconds, 0, {}};
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {RoutineWait::Kind::Frame, 0, CurrentFrame(), {}};
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) { h.promise().wait = {RoutineWait::Kind::Until, 0, 0, std::move(condition)}; }
    void await_resume() const noexcept {}
};

}  // namespace engine
