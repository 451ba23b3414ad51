#pragma once
// The game's log: every line goes to standard error and to "fuelrun.log" in the
// data directory, and is remembered for the run so scripts and tests can look for it.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // Lines written in this run, oldest first (the level prefix is not included).
    static const std::vector<std::string>& Lines();
    static bool Contains(std::string_view text);
    static void ClearMemory();

    // Where the log file goes; empty keeps the log on standard error only.
    static void OpenFile(const std::string& path);
    static void CloseFile();
    // A value read from a file, in quotes, cut to its first 200 bytes: a damaged or
    // hostile file cannot flood the log.
    static std::string Quote(std::string_view value);
    // Tests turn the standard-error echo off to keep their output readable.
    static void SetEcho(bool on);
};

}  // namespace engine
