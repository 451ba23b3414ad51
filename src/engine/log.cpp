/*
 * Sends each log line to memory, to standard error if echo is on, and to the log file if one is
 * open. All calls share one state object, so OpenFile, CloseFile and SetEcho affect every later
 * line, whoever writes it.
 */
#include "engine/log.h"

#include <cstdio>
#include <iostream>

#include "engine/file_io.h"

namespace engine {
namespace {
struct LogState {
    std::vector<std::string> lines;
    AppendFile file;
    bool echo = true;
};
LogState& State() {
    // Built on first use, so logging already works while other globals are being constructed.
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    auto& s = State();
    // Memory gets the bare line, so Contains cannot find a line by its "error: " prefix.
    s.lines.emplace_back(line);
    if (s.echo) std::cerr << "[fuelrun] " << Prefix(level) << line << '\n';
    if (s.file.isOpen()) s.file.Append(std::string(Prefix(level)).append(line).append("\n"));
}

const std::vector<std::string>& Log::Lines() { return State().lines; }

bool Log::Contains(std::string_view text) {
    for (const auto& l : State().lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

void Log::ClearMemory() { State().lines.clear(); }

void Log::OpenFile(const std::string& path) {
    auto& s = State();
    s.file.Close();
    if (path.empty()) return;
    std::string why;
    if (!s.file.Open(path, &why)) {
        // Echo is forced on for this one warning so the failure is seen even when echo was off;
        // the caller's setting is put back afterwards.
        bool echo = s.echo;
        s.echo = true;
        Write(LogLevel::Warning, "cannot open the log file (" + why + "); logging to standard error only");
        s.echo = echo;
    }
}

void Log::CloseFile() { State().file.Close(); }

std::string Log::Quote(std::string_view value) {
    constexpr std::size_t kMost = 200;
    std::string out = "\"";
    // Past this point the value has more than 200 bytes, so reading value[200] below stays in
    // range.
    if (value.size() <= kMost) return out.append(value).append("\"");
    // Cut at a character's first byte, so the line stays valid text.
    std::size_t cut = kMost;
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
    // If a three-byte UTF-8 character starts at byte 199, the cut moves back from 200 to 199 and
    // drops it whole. The count given is the full size, not the kept part.
    return out.append(value.substr(0, cut)).append("\"... (" + std::to_string(value.size()) + " bytes)");
}

void Log::SetEcho(bool on) { State().echo = on; }

}  // namespace engine
