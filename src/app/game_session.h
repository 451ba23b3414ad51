#pragma once
// One run of the game: the data folders, the log, the engine with its settings store
// and physics, the registered scenes and the start-up scene. main() and the tests
// both start the game through it, so a test runs exactly what a player runs.
#include <memory>

#include "app/command_line.h"
#include "engine/engine.h"
#include "engine/file_io.h"

namespace app {

class GameSession {
public:
    explicit GameSession(const CommandLine& options);
    ~GameSession();

    engine::Engine& engine() { return *engine_; }
    // Another game holds the data folder: nothing was started (main exits with 4).
    bool folderInUse() const { return !engine_; }
    const CommandLine& options() const { return options_; }
    // Runs frames of 1/60 s until `frames` have run or the game quits.
    void RunHeadless(long frames);

private:
    // Whatever interrupted writes of an earlier run left in the game's folders.
    static void RemoveStaleTemporaries();
    CommandLine options_;
    std::unique_ptr<engine::FolderLock> folderLock_;  // before the engine: released after it
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace app
