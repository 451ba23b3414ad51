// Feeds arbitrary text to the save tool's JSON reader. Whatever it accepts must be
// written as JSON and read back as the same record, and make a save file that reads
// back as that record too.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "profile/nrbf_reader.h"
#include "profile/nrbf_writer.h"
#include "profile/save_json.h"


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuelrun::PlayerDataResult first =
        fuelrun::PlayerDataFromJson(std::string(reinterpret_cast<const char*>(data), size));
    fuzz::Check(first.record.has_value() == first.error.empty());
    if (!first.record) return 0;
    const fuelrun::PlayerDataResult again = fuelrun::PlayerDataFromJson(fuelrun::PlayerDataToJson(*first.record));
    fuzz::Check(again.record && fuzz::SameRecord(*again.record, *first.record));
    const fuelrun::PlayerDataResult saved = fuelrun::DecodeSaveFile(fuelrun::EncodeSaveFile(*first.record));
    fuzz::Check(saved.record && fuzz::SameRecord(*saved.record, *first.record));
    return 0;
}
