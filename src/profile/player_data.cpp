#include "profile/player_data.h"

#include <algorithm>

namespace fuelrun {

namespace {

struct CarStart {
    std::int32_t PlayerData::*speed;
    std::int32_t PlayerData::*acceleration;
    std::int32_t PlayerData::*handling;
    std::int32_t PlayerData::*fuel;
    std::int32_t values[4];  // level-0 speed, acceleration, handling, fuel
};

#define FUELRUN_CAR(n, s, a, h, f)                                                   \
    CarStart{&PlayerData::car_##n##_Upgrade_Speed, &PlayerData::car_##n##_Upgrade_Acceleration, \
             &PlayerData::car_##n##_Upgrade_Handling, &PlayerData::car_##n##_Upgrade_Fuel,     \
             {s, a, h, f}}
// The stats of each car as bought, from the garage's price and stat book.
constexpr CarStart kCarStarts[] = {
    FUELRUN_CAR(1, 160, 1800, 2000, 90),   FUELRUN_CAR(4, 225, 2600, 2700, 230),
    FUELRUN_CAR(8, 160, 2100, 2100, 110),  FUELRUN_CAR(9, 220, 2500, 2600, 180),
    FUELRUN_CAR(10, 210, 2400, 2400, 170), FUELRUN_CAR(11, 270, 2900, 3000, 280),
    FUELRUN_CAR(21, 170, 2200, 2150, 130), FUELRUN_CAR(23, 180, 2200, 2300, 140),
    FUELRUN_CAR(29, 250, 2800, 2900, 270), FUELRUN_CAR(46, 185, 2250, 2400, 170),
    FUELRUN_CAR(57, 240, 2700, 2800, 240),
};
#undef FUELRUN_CAR

}  // namespace

PlayerData PlayerData::FirstStart() {
    PlayerData d;
    d.money = 5000;
    d.car_1_owned = true;
    const std::string green = "green";
    for (const auto& f : kPlayerDataFields)
        if (f.kind == FieldKind::String) d.*f.asString = green;
    for (const auto& car : kCarStarts) {
        d.*car.speed = car.values[0];
        d.*car.acceleration = car.values[1];
        d.*car.handling = car.values[2];
        d.*car.fuel = car.values[3];
    }
    d.preferred_unit = 0;
    d.preferred_gearType = 0;
    d.preferred_controlType = 1;
    d.preferred_effectVolume = -20.0f;
    d.preferred_musicVolume = -10.0f;
    d.settings_qualityLevel = 1;
    return d;
}

int FindPlayerDataField(std::string_view name) {
    // Sorted by name once; a save's 97 names are looked up on every load.
    static const auto sorted = [] {
        std::array<std::pair<std::string_view, int>, kProfileFieldCount> s{};
        for (int i = 0; i < kProfileFieldCount; ++i) s[i] = {kPlayerDataFields[i].name, i};
        std::sort(s.begin(), s.end());
        return s;
    }();
    auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                               [](const auto& entry, std::string_view n) { return entry.first < n; });
    return it != sorted.end() && it->first == name ? it->second : -1;
}

namespace {

// Length of the well-formed UTF-8 sequence at text[i], or 0 when the bytes there
// are not one. *bad is set to how many bytes make the maximal ill-formed subpart,
// which is what one U+FFFD replaces.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i, std::size_t* bad) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    *bad = 1;
    if (lead < 0x80) return 1;
    std::size_t need;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 3;
        if (lead == 0xE0) lo = 0xA0;  // no overlong forms
        if (lead == 0xED) hi = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 4;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t k = 1; k < need; ++k) {
        if (i + k >= text.size()) return 0;
        const unsigned char c = byte(i + k);
        const unsigned char min = k == 1 ? lo : 0x80, max = k == 1 ? hi : 0xBF;
        if (c < min || c > max) return 0;
        *bad = k + 1;
    }
    return need;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0, bad;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = Utf8SequenceAt(text, i, &bad);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string ValidUtf8(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t i = 0, bad;
    while (i < text.size()) {
        const std::size_t n = Utf8SequenceAt(text, i, &bad);
        if (n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out.append("\xEF\xBF\xBD");
            i += bad;
        }
    }
    return out;
}

}  // namespace fuelrun
