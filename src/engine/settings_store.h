#pragma once
// The persistent key-value settings store: one small text file ("settings.cfg") in
// the config folder. Values stay in memory until Save() writes the whole store, which
// it does by writing a temporary file and renaming it over the old one.
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/file_io.h"  // the store is written with WriteFileAtomically

namespace engine {

class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;

    SettingsStore() = default;
    explicit SettingsStore(std::string path);  // loads the file if it exists

    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int v) { values_[key] = v; }
    void SetFloat(const std::string& key, float v) { values_[key] = v; }
    void SetString(const std::string& key, std::string v) { values_[key] = std::move(v); }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_.clear(); }
    bool Save() const;  // false (and one log line) when the file cannot be written

    const std::string& path() const { return path_; }
    // What the store found in its file when it was made.
    enum class FileState { Missing, Loaded, Damaged, Unreadable };
    FileState fileState() const { return fileState_; }
    size_t size() const { return values_.size(); }

    // Text form of the store, and its reader; Parse gives nothing for damaged text.
    std::string Serialize() const;
    static std::optional<std::map<std::string, Value>> Parse(const std::string& text, std::string* why);

private:
    std::string path_;
    std::map<std::string, Value> values_;
    FileState fileState_ = FileState::Missing;
};

// The running engine's store, for game code.
class Settings {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static void SetInt(const std::string& key, int v);
    static void SetFloat(const std::string& key, float v);
    static void SetString(const std::string& key, std::string v);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
