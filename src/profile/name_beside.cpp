#include "profile/name_beside.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/file_io.h"
#include "engine/log.h"

namespace fuelrun {

std::string FreeNameBeside(const std::string& path, const std::string& what) {
    const std::string base = path + "." + what + "-" + engine::LocalTimeStamp();
    for (int n = 1; n < 1000; ++n) {
        std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        if (!engine::PathExists(candidate)) return candidate;
    }
    return {};
}

namespace {
// The stamp and the number a copy's name carries ("-YYYYMMDD-HHMMSS" and "-N", 1 when
// absent), or false for a name FreeNameBeside does not give.
bool CopyOrder(const std::string& rest, std::pair<std::string, int>* order) {
    constexpr std::size_t kStamp = 15;  // YYYYMMDD-HHMMSS
    if (rest.size() < kStamp) return false;
    for (std::size_t i = 0; i < kStamp; ++i)
        if (i == 8 ? rest[i] != '-' : (rest[i] < '0' || rest[i] > '9')) return false;
    int n = 1;
    if (rest.size() > kStamp) {
        if (rest[kStamp] != '-' || rest.size() > kStamp + 4) return false;
        n = 0;
        for (std::size_t i = kStamp + 1; i < rest.size(); ++i) {
            if (rest[i] < '0' || rest[i] > '9') return false;
            n = n * 10 + (rest[i] - '0');
        }
    }
    *order = {rest.substr(0, kStamp), n};
    return true;
}
}  // namespace

int KeepNewestCopiesBeside(const std::string& path, const std::string& what, int keep) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string prefix = file.filename().string() + "." + what + "-";
    std::vector<std::pair<std::pair<std::string, int>, fs::path>> copies;
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::pair<std::string, int> order;
        if (name.rfind(prefix, 0) == 0 && CopyOrder(name.substr(prefix.size()), &order))
            copies.push_back({order, it->path()});
    }
    if (ec) engine::Log::Warning("Cannot list the copies beside " + path + ": " + ec.message());
    std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    int removed = 0;
    for (std::size_t i = static_cast<std::size_t>(std::max(keep, 0)); i < copies.size(); ++i) {
        if (fs::remove(copies[i].second, ec)) ++removed;
        else if (ec) engine::Log::Warning("Cannot remove " + copies[i].second.string() + ": " + ec.message());
    }
    return removed;
}

}  // namespace fuelrun
