#include "engine/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {
namespace {
struct LogState {
    std::vector<std::string> lines;
    std::ofstream file;
    bool echo = true;
};
LogState& State() {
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
    s.lines.emplace_back(line);
    if (s.echo) std::cerr << "[fuelrun] " << Prefix(level) << line << '\n';
    if (s.file.is_open()) {
        s.file << Prefix(level) << line << '\n';
        s.file.flush();
    }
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
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return;
    s.file.open(path, std::ios::app);
    if (!s.file.is_open()) {
        bool echo = s.echo;
        s.echo = true;
        Write(LogLevel::Warning, "cannot open the log file " + path + "; logging to standard error only");
        s.echo = echo;
    }
}

void Log::CloseFile() { State().file.close(); }

void Log::SetEcho(bool on) { State().echo = on; }

}  // namespace engine
