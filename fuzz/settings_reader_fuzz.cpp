// Feeds arbitrary text to the settings reader. Whatever it accepts must survive being
// written and read again unchanged, and every value must read as an int, a float and
// a text without undefined behaviour.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "engine/settings_store.h"

namespace {
bool Same(const engine::SettingsStore::Value& a, const engine::SettingsStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a)) {
        return fuzz::SameFloat(*f, std::get<float>(b));
    }
    return a == b;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto values = engine::SettingsStore::Parse(text, &why);
    fuzz::Check(values.has_value() || !why.empty());
    if (!values) return 0;
    engine::SettingsStore store;
    for (const auto& [key, value] : *values) {
        if (auto* i = std::get_if<int>(&value)) store.SetInt(key, *i);
        else if (auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
        else store.SetString(key, std::get<std::string>(value));
        (void)store.GetInt(key);
        (void)store.GetFloat(key);
        (void)store.GetString(key);
    }
    const auto again = engine::SettingsStore::Parse(store.Serialize(), &why);
    fuzz::Check(again.has_value() && again->size() == values->size());
    for (const auto& [key, value] : *values) fuzz::Check(again->count(key) && Same(again->at(key), value));
    return 0;
}
