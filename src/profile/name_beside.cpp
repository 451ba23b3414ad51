#include "profile/name_beside.h"

#include "engine/file_io.h"

namespace fuelrun {

std::string FreeNameBeside(const std::string& path, const std::string& what) {
    const std::string base = path + "." + what + "-" + engine::LocalTimeStamp();
    for (int n = 1; n < 1000; ++n) {
        std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        if (!engine::PathExists(candidate)) return candidate;
    }
    return {};
}

}  // namespace fuelrun
