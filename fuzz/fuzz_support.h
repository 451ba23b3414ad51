#pragma once
// What the fuzz programs share: a failed check stops the run where the fuzzer sees it.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "profile/player_data.h"

namespace fuzz {

inline void Check(bool ok) {
    if (!ok) std::abort();
}

// Equal bits, or both NaN (a NaN's payload may change on the way).
inline bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

// Every member equal, floats as SameFloat.
inline bool SameRecord(const fuelrun::PlayerData& a, const fuelrun::PlayerData& b) {
    for (const auto& f : fuelrun::kPlayerDataFields) {
        switch (f.kind) {
            case fuelrun::FieldKind::Int: if (a.*f.asInt != b.*f.asInt) return false; break;
            case fuelrun::FieldKind::Bool: if (a.*f.asBool != b.*f.asBool) return false; break;
            case fuelrun::FieldKind::Float: if (!SameFloat(a.*f.asFloat, b.*f.asFloat)) return false; break;
            case fuelrun::FieldKind::String: if (a.*f.asString != b.*f.asString) return false; break;
        }
    }
    return true;
}

}  // namespace fuzz
