/*
 * Builds a time-stamped name next to a path and tries numbered variants until lstat finds nothing
 * there.
 */
#include "profile/name_beside.h"

#include <sys/stat.h>

#include <ctime>

namespace fuelrun {

std::string FreeNameBeside(const std::string& path, const std::string& what) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + "." + what + "-" + stamp;
    for (int n = 1; n < 1000; ++n) {
        std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        struct stat st {};
        // lstat does not follow links, so a symbolic link whose target is gone still counts as
        // taken.
        if (::lstat(candidate.c_str(), &st) != 0) return candidate;
    }
    return {};
}

}  // namespace fuelrun
