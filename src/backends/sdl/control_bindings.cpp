/*
 * Turns the driving keys into settings text and back. Loading reads the file and parses it over
 * the defaults, so actions the text leaves out keep their usual keys. One table of action names
 * serves both reading and writing, which is why written text can be read again. A failure to read
 * or parse ends in the full default set, never a half-read one.
 */
#include "backends/sdl/control_bindings.h"

#include <SDL.h>

#include <filesystem>
#include <sstream>

#include "engine/log.h"
#include "engine/paths.h"
#include "engine/file_io.h"

namespace backends {
namespace {
// The order must follow DriveAction, whose values index this table. The names are also the words
// in players' files, so renaming one makes files that use it fail to parse.
constexpr std::array<const char*, kDriveActionCount> kActionNames = {
    "throttle", "brake", "steer_left", "steer_right", "handbrake", "nitro", "gear_up", "gear_down"};

// Removing the carriage return lets files with Windows line endings parse.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Returns the empty result so that the parser can report and leave in one statement; why may be
// null.
std::optional<ControlBindings> Damaged(std::string* why, int lineNo, const std::string& what) {
    if (why) *why = "line " + std::to_string(lineNo) + ": " + what;
    return std::nullopt;
}
}  // namespace

const char* DriveActionName(DriveAction a) { return kActionNames[static_cast<int>(a)]; }

// Actions are searched in enum order, so a key bound to two of them drives only the earlier one.
std::optional<DriveAction> ControlBindings::ActionOf(KeyCode key) const {
    for (int i = 0; i < kDriveActionCount; ++i)
        for (KeyCode k : keys[i])
            if (k == key) return static_cast<DriveAction>(i);
    return std::nullopt;
}

ControlBindings DefaultControlBindings() {
    ControlBindings b;
    auto set = [&](DriveAction a, std::vector<KeyCode> k) { b.keys[static_cast<int>(a)] = std::move(k); };
    set(DriveAction::Throttle, {SDLK_UP, SDLK_w});
    set(DriveAction::Brake, {SDLK_DOWN, SDLK_s});
    set(DriveAction::SteerLeft, {SDLK_LEFT, SDLK_a});
    set(DriveAction::SteerRight, {SDLK_RIGHT, SDLK_d});
    set(DriveAction::Handbrake, {SDLK_SPACE});
    set(DriveAction::Nitro, {SDLK_n});
    set(DriveAction::GearUp, {SDLK_e});
    set(DriveAction::GearDown, {SDLK_q});
    return b;
}

std::optional<ControlBindings> ParseControlBindings(const std::string& text, std::string* why) {
    ControlBindings b = DefaultControlBindings();
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        std::string t = Trim(line);
        // A '#' starts a comment only at the beginning of a line; after a value it is read as part
        // of a key name.
        if (t.empty() || t[0] == '#') continue;
        // Only the first '=' splits the line, so the equals key itself can be bound: "nitro = ="
        // has the value "=".
        size_t eq = t.find('=');
        if (eq == std::string::npos) return Damaged(why, lineNo, "no '=' in " + engine::Log::Quote(t));
        std::string name = Trim(t.substr(0, eq));
        std::string value = Trim(t.substr(eq + 1));
        if (name == "tilt_steering") {
            if (value == "on" || value == "1") b.tiltSteering = true;
            else if (value == "off" || value == "0") b.tiltSteering = false;
            else return Damaged(why, lineNo, "tilt_steering is on or off, not " + engine::Log::Quote(value));
            continue;
        }
        int action = -1;
        for (int i = 0; i < kDriveActionCount; ++i)
            if (name == kActionNames[i]) action = i;
        if (action < 0) return Damaged(why, lineNo, "unknown action " + engine::Log::Quote(name));
        // The line's keys replace the action's defaults instead of adding to them. "nitro ="
        // leaves the action without a key, and of two lines for the same action the later one
        // counts.
        std::vector<KeyCode> keys;
        std::istringstream list(value);
        std::string keyName;
        while (std::getline(list, keyName, ',')) {
            keyName = Trim(keyName);
            // Empty entries are passed over, so "Up,,W" gives two keys.
            if (keyName.empty()) continue;
            SDL_Keycode k = SDL_GetKeyFromName(keyName.c_str());
            // One unknown name refuses the whole text, not just its line.
            if (k == SDLK_UNKNOWN) return Damaged(why, lineNo, "unknown key " + engine::Log::Quote(keyName));
            // The comma separates the keys, so a file could not keep it: the game would
            // write a line that reads back as other keys.
            if (k == SDLK_COMMA) return Damaged(why, lineNo, "the comma key cannot be bound (it separates the keys)");
            keys.push_back(k);
        }
        b.keys[action] = std::move(keys);
    }
    return b;
}

// Writes every action, even one without keys: "nitro =" reads back as unbound, while a left-out
// line would bring back the default.
std::string SerializeControlBindings(const ControlBindings& bindings) {
    std::string out = "# Fuel Run driving keys: action = key, key (key names as the keyboard labels them)\n";
    for (int i = 0; i < kDriveActionCount; ++i) {
        out += kActionNames[i];
        out += " =";
        for (size_t k = 0; k < bindings.keys[i].size(); ++k) {
            out += k ? ", " : " ";
            // SDL may reuse the memory behind this name on its next call, so it is copied at once.
            out += SDL_GetKeyName(bindings.keys[i][k]);
        }
        out += "\n";
    }
    out += std::string("tilt_steering = ") + (bindings.tiltSteering ? "on" : "off") + "\n";
    return out;
}

ControlBindings LoadControlBindings(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        ControlBindings defaults = DefaultControlBindings();
        std::string why;
        std::string text = SerializeControlBindings(defaults);
        // A failed write costs only a warning, as the defaults in memory still work.
        if (!engine::WriteFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, &why))
            engine::Log::Warning("cannot write the default controls to " + path + ": " + why);
        return defaults;
    }
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (engine::ReadWholeFile(path, engine::kSmallTextFileBytes, &bytes, &why) != engine::ReadStatus::Ok) {
        engine::Log::Warning("controls file " + path + " cannot be read (" + why + "); using the default keys");
        return DefaultControlBindings();
    }
    // The parser's reason replaces any text in why and goes into the warning below. The file is
    // not rewritten, so a player can mend a typing error without losing the other lines.
    if (auto parsed = ParseControlBindings(std::string(bytes.begin(), bytes.end()), &why)) return *parsed;
    engine::Log::Warning("controls file " + path + " is damaged (" + why + "); using the default keys");
    return DefaultControlBindings();
}

std::string ControlBindingsPath() { return engine::Paths::ConfigPath() + "/controls.cfg"; }

}  // namespace backends
