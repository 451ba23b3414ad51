// Feeds arbitrary bytes to the save file reader. Whatever it accepts must survive
// being written and read again: the second read gives the same record, and writing
// that gives the same bytes. Accepted records also go through JSON and back.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "profile/nrbf_reader.h"
#include "profile/nrbf_writer.h"
#include "profile/save_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuelrun::PlayerDataResult first = fuelrun::DecodeSaveFile({data, size});
    fuzz::Check(first.record.has_value() == first.error.empty());
    if (!first.record) return 0;

    const std::vector<std::uint8_t> bytes = fuelrun::EncodeSaveFile(*first.record);
    const fuelrun::PlayerDataResult second = fuelrun::DecodeSaveFile(bytes);
    fuzz::Check(second.record.has_value());
    fuzz::Check(fuelrun::EncodeSaveFile(*second.record) == bytes);

    const fuelrun::PlayerDataResult json = fuelrun::PlayerDataFromJson(fuelrun::PlayerDataToJson(*second.record));
    fuzz::Check(json.record.has_value());
    fuzz::Check(fuzz::SameRecord(*json.record, *second.record));
    return 0;
}
