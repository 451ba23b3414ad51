#pragma once
// The display's GL driver and the desktop bus library (used by SDL's video and audio)
// keep allocations they never free, and unload the driver, so they cannot be named in
// a suppression. Under the leak checker, calls into them run through this.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace windowtest {

template <typename F>
auto OutsideLeakCheck(F&& f) {
#if defined(__SANITIZE_ADDRESS__)
    struct Scope {
        Scope() { __lsan_disable(); }
        ~Scope() { __lsan_enable(); }
    } scope;
#endif
    return f();
}

}  // namespace windowtest
