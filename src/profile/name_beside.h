#pragma once
// A free name beside a file for a copy kept aside: path + "." + what + "-YYYYMMDD-HHMMSS",
// with "-2", "-3"... when that is taken. Empty when every name is taken.
#include <string>

namespace fuelrun {

std::string FreeNameBeside(const std::string& path, const std::string& what);

// Removes all but the newest `keep` copies FreeNameBeside named for path and what
// (newest by their names' stamps); other files are left alone. Returns how many went.
int KeepNewestCopiesBeside(const std::string& path, const std::string& what, int keep);

}  // namespace fuelrun
