// Feeds arbitrary bytes to the save file reader. Whatever it accepts must survive
// being written and read again: the second read gives the same record, and writing
// that gives the same bytes. Accepted records also go through JSON and back.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "profile/nrbf_reader.h"
#include "profile/nrbf_writer.h"
#include "profile/save_json.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

bool SameFloats(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuelrun::PlayerDataResult first = fuelrun::DecodeSaveFile({data, size});
    Check(first.record.has_value() == first.error.empty());
    if (!first.record) return 0;

    const std::vector<std::uint8_t> bytes = fuelrun::EncodeSaveFile(*first.record);
    const fuelrun::PlayerDataResult second = fuelrun::DecodeSaveFile(bytes);
    Check(second.record.has_value());
    Check(fuelrun::EncodeSaveFile(*second.record) == bytes);

    const fuelrun::PlayerDataResult json = fuelrun::PlayerDataFromJson(fuelrun::PlayerDataToJson(*second.record));
    Check(json.record.has_value());
    for (const auto& f : fuelrun::kPlayerDataFields) {
        switch (f.kind) {
            case fuelrun::FieldKind::Int: Check(*json.record.*f.asInt == *second.record.*f.asInt); break;
            case fuelrun::FieldKind::Bool: Check(*json.record.*f.asBool == *second.record.*f.asBool); break;
            case fuelrun::FieldKind::Float:
                Check(SameFloats(*json.record.*f.asFloat, *second.record.*f.asFloat));
                break;
            case fuelrun::FieldKind::String: Check(*json.record.*f.asString == *second.record.*f.asString); break;
        }
    }
    return 0;
}
