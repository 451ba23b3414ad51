#pragma once
// A number of this test program's own, for folders that must not collide with another
// test program running at the same time. Under node every program's getpid() is the
// same, so node's real process id stands in there.
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace testing_support {
inline long ProcessId() {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({ return process.pid; });
#else
    return static_cast<long>(::getpid());
#endif
}
}  // namespace testing_support
