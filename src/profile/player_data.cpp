#include "profile/player_data.h"

#include "garage/car_catalogue_book.h"
#include "garage/car_table.h"

#include <algorithm>

namespace fuelrun {


PlayerData PlayerData::FirstStart() {
    PlayerData d;
    d.money = 5000;
    d.car_1_owned = true;
    const std::string green = "green";
    for (const auto& f : kPlayerDataFields)
        if (f.kind == FieldKind::String) d.*f.asString = green;
    // Every car's stats as bought: level 0 of its tables in the price and stat book.
    for (const CarRecord& car : Cars())
        if (const CatalogueEntry* book = FindCatalogueEntry(car.number))
            for (int s = 0; s < kStatCount; ++s) d.*car.savedStats[s] = book->stats[s][0];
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
