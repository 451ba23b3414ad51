#pragma once
// Scripted sessions: one command a line, '#' starts a comment. The driver plays the
// lines in order, running real frames, and stops at the first line that does not
// hold. The same scripts run headless and in the window, where a person can watch.
//
//   press NAME                 press the shown, interactable button NAME
//   toggle NAME                turn the toggle NAME on
//   slide NAME VALUE           set the slider NAME to VALUE
//   key KEY                    the key goes down for one frame (Delete, V, Escape, ...)
//   wait SECONDS               run frames of 1/60 s for that long (at most an hour)
//   wait-until active|inactive NAME [SECONDS]   run frames until it holds (10 s by default)
//   expect text NAME TEXT      the text widget NAME shows TEXT (quotes optional)
//   expect active NAME | expect inactive NAME
//   expect value NAME NUMBER   a slider's value
//   expect log TEXT            a log line containing TEXT was written in this run
//   expect sound NAME audible|silent   the last play of the clip NAME was heard (gain above 0) or not
//   screenshot FILE.png        in the window: save the picture (headless: skipped)
//   watch KIND ...             from now on `expect KIND ...` must hold after every frame;
//                              the line running when it first fails fails with it
//   watch off                  stops every watch
//   quit
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/game_session.h"

namespace app {

struct ScriptResult {
    bool ok = true;
    int line = 0;     // the first line that did not hold
    std::string why;
};

class ScriptDriver {
public:
    // step runs one frame of dt seconds (headless: Engine::Frame; in the window it
    // also draws and takes input).
    using Stepper = std::function<void(float dt)>;
    // A command gets its words after the command name and the whole rest of the line;
    // it returns an empty string when the line held, else why not.
    using Command = std::function<std::string(const std::vector<std::string>& words, const std::string& rest)>;

    ScriptDriver(engine::Engine& engine, Stepper step);

    void AddCommand(const std::string& name, Command command);
    // "expect KIND ..." forms, looked up by KIND.
    void AddExpectation(const std::string& kind, Command command);
    // "wait-until KIND ... [SECONDS]" forms: the condition reads its words, says how
    // many it took (the next one, if any, is the time limit) and hands back the test
    // to run frames until; a non-empty return is a usage error.
    struct WaitCondition {
        std::function<bool()> holds;
        size_t words = 0;
    };
    using WaitCommand = std::function<std::string(const std::vector<std::string>& words, WaitCondition& out)>;
    void AddWaitCondition(const std::string& kind, WaitCommand condition);

    ScriptResult Run(const std::string& scriptText);

    engine::Engine& engine() { return engine_; }
    void RunFrames(int frames);
    void RunSeconds(float seconds);
    // Runs frames until pred holds; false after maxSeconds.
    bool RunUntil(const std::function<bool()>& pred, float maxSeconds);
    static constexpr float kFrame = 1.0f / 60.0f;

private:
    void AddStandardCommands();
    void Step();
    struct Watch {
        std::string what;  // the expectation's words, for the report
        Command check;
        std::vector<std::string> words;
        std::string rest;
    };
    engine::Engine& engine_;
    std::vector<Watch> watches_;
    std::string watchFailed_;
    float watchedFor_ = 0;
    Stepper step_;
    std::map<std::string, Command> commands_;
    std::map<std::string, Command> expectations_;
    std::map<std::string, WaitCommand> waits_;
    bool quit_ = false;
};

// Hooks other parts of the game use to add their own commands (drive inputs, ads).
void AddGameCommands(ScriptDriver& driver);

// Runs a script headless in the session.
ScriptResult RunScript(GameSession& session, const std::string& scriptText);
// Reads a script file through the bounded reader: false with *why when it is not a
// readable regular file or holds no command.
bool ReadScriptFile(const std::string& path, std::string* text, std::string* why);
// Reads and runs a script file; prints the failing line and returns 1, or 0 when
// every line held. A missing file is an error too.
int RunScriptFile(GameSession& session, const std::string& path);

}  // namespace app
