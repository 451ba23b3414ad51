/*
 * Turns typed key-value pairs into tab-separated lines and back, and answers reads with the
 * caller's fallback when a key is absent or its type does not convert. The file is read once, on
 * construction; after that the getters work on values_ alone and Save() serialises the whole map.
 * Serialize() and Parse() are a pair, so a change to the header, the escapes or the line layout
 * has to be made in both.
 */
#include "engine/settings_store.h"

#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>


#include "engine/engine.h"
#include "engine/file_io.h"
#include "engine/log.h"
#include "engine/math.h"

namespace engine {
namespace {
// Compared whole with the first line, so changing any of it, the number included, makes existing
// files count as damaged.
constexpr const char* kHeader = "fuelrun-settings 1";

// Keeps tabs and line breaks out of keys and string values, since Parse() splits on them: a tab
// inside a key is written as backslash and t. The backslash itself is doubled so that such a pair
// typed literally comes back unchanged.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

// Reverses Escape(). False for a lone backslash at the end or an unknown letter after one; out
// then holds only the part decoded so far.
bool Unescape(const std::string& s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') { out += s[i]; continue; }
        if (++i >= s.size()) return false;
        switch (s[i]) {
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            default: return false;
        }
    }
    return true;
}
}  // namespace

// Each outcome leaves a usable store: values_ is filled only once the entire text has parsed, and
// fileState_ tells the cases apart. A missing file keeps the default state and logs nothing.
SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
    std::string text, why;
    switch (ReadWholeFile(path_, kLargeTextFileBytes, &text, &why)) {
        case ReadStatus::Missing: return;  // no file yet: an empty store
        case ReadStatus::Failed:
            fileState_ = FileState::Unreadable;
            Log::Warning("cannot read the settings (" + why + "); starting with empty settings");
            return;
        case ReadStatus::Ok: break;
    }
    if (auto parsed = Parse(text, &why)) {
        values_ = std::move(*parsed);
        fileState_ = FileState::Loaded;
    } else {
        fileState_ = FileState::Damaged;
        Log::Warning("the settings file " + path_ + " is damaged (" + why + "); starting with empty settings");
    }
}

// A stored float is converted through SaturatingInt; a string is not parsed, so "12" stored as
// text gives the fallback.
int SettingsStore::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    if (auto* f = std::get_if<float>(&it->second)) return SaturatingInt(*f, fallback);
    return fallback;
}

// A stored int is accepted too, though above 2^24 it may round: 16777217 comes back as 16777216.
float SettingsStore::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return fallback;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

// Writes one line per entry in the map's key order, so equal contents give equal text. The leading
// letter keeps the type: a float 1 has the value text "1" but is read back as a float.
std::string SettingsStore::Serialize() const {
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values_) {
        char buf[64];
        if (auto* i = std::get_if<int>(&value)) {
            auto r = std::to_chars(buf, buf + sizeof buf, *i);
            out += "i\t" + Escape(key) + "\t" + std::string(buf, r.ptr) + "\n";
        } else if (auto* f = std::get_if<float>(&value)) {
            // Without a precision, to_chars gives the shortest text that from_chars turns back
            // into the same float, whatever the locale. It adds no terminating zero, hence the
            // string built up to r.ptr.
            auto r = std::to_chars(buf, buf + sizeof buf, *f);
            out += "f\t" + Escape(key) + "\t" + std::string(buf, r.ptr) + "\n";
        } else {
            out += "s\t" + Escape(key) + "\t" + Escape(std::get<std::string>(value)) + "\n";
        }
    }
    return out;
}

// Fills a local map and returns it only when the last line has passed, so one bad line rejects the
// whole text. A key that occurs twice keeps its later value.
std::optional<std::map<std::string, SettingsStore::Value>> SettingsStore::Parse(const std::string& text,
                                                                                std::string* why) {
    std::map<std::string, Value> values;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // A file saved with Windows line endings reads the same: a raw carriage return
    // is never part of a value (the writer escapes it).
    auto next = [&in, &line] {
        if (!std::getline(in, line)) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    };
    auto blank = [&line] { return line.find_first_not_of(" \t") == std::string::npos; };
    auto fail = [&](const std::string& reason) {
        if (why) *why = "line " + std::to_string(lineNo) + ": " + reason;
        return std::nullopt;
    };
    if (!next() || line != kHeader) {
        lineNo = 1;
        return fail("not a settings file");
    }
    lineNo = 1;
    while (next()) {
        ++lineNo;
        if (blank()) continue;
        size_t t1 = line.find('\t');
        // With no first tab the second search is skipped, as npos + 1 would wrap to 0. For
        // "i<tab>laps<tab>3", t1 is 1 and t2 is 6, giving the key "laps" and the raw value "3";
        // further tabs stay in the value.
        size_t t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
        if (t1 != 1 || t2 == std::string::npos) return fail("expected TYPE<tab>KEY<tab>VALUE");
        std::string key, raw = line.substr(t2 + 1);
        if (!Unescape(line.substr(t1 + 1, t2 - t1 - 1), key)) return fail("bad escape in key");
        const char* b = raw.data();
        const char* e = raw.data() + raw.size();
        switch (line[0]) {
            case 'i': {
                int v = 0;
                auto r = std::from_chars(b, e, v);
                // The number must fill the field: "12x" stops short of e, and an empty or
                // out-of-range value sets ec.
                if (r.ec != std::errc() || r.ptr != e) return fail("bad integer for " + Log::Quote(key));
                values[key] = v;
                break;
            }
            case 'f': {
                float v = 0;
                auto r = std::from_chars(b, e, v);
                if (r.ec != std::errc() || r.ptr != e) return fail("bad number for " + Log::Quote(key));
                values[key] = v;
                break;
            }
            case 's': {
                std::string v;
                if (!Unescape(raw, v)) return fail("bad escape in value of " + Log::Quote(key));
                values[key] = std::move(v);
                break;
            }
            default: return fail("unknown value type");
        }
    }
    return values;
}

bool SettingsStore::Save() const {
    if (path_.empty()) return true;  // an in-memory store (tests)
    std::string why;
    if (!WriteFileAtomically(path_, std::string_view(Serialize()), &why)) {
        Log::Warning("cannot write the settings file " + path_ + ": " + why);
        return false;
    }
    return true;
}

bool Settings::HasKey(const std::string& key) { return Engine::Get().settings().HasKey(key); }
int Settings::GetInt(const std::string& key, int fallback) { return Engine::Get().settings().GetInt(key, fallback); }
float Settings::GetFloat(const std::string& key, float fallback) {
    return Engine::Get().settings().GetFloat(key, fallback);
}
std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    return Engine::Get().settings().GetString(key, fallback);
}
void Settings::SetInt(const std::string& key, int v) { Engine::Get().settings().SetInt(key, v); }
void Settings::SetFloat(const std::string& key, float v) { Engine::Get().settings().SetFloat(key, v); }
void Settings::SetString(const std::string& key, std::string v) { Engine::Get().settings().SetString(key, std::move(v)); }
void Settings::DeleteKey(const std::string& key) { Engine::Get().settings().DeleteKey(key); }
void Settings::DeleteAll() { Engine::Get().settings().DeleteAll(); }
// The result is dropped, so a caller learns of a failed write only from the log.
void Settings::Save() { Engine::Get().settings().Save(); }

}  // namespace engine
