#include "app/game_session.h"

#include "backends/bullet/bullet_physics.h"
#include "backends/headless/headless_audio.h"
#include "backends/openal/openal_audio.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "profile/save_system.h"
#include "platform/ad_service.h"
#include "scenes/scene_options.h"
#include "scenes/scenes.h"

namespace app {

GameSession::GameSession(const CommandLine& options) : options_(options) {
    engine::Paths::SetDataDirOverride(options.dataDir);
    const std::string& data = engine::Paths::PersistentDataPath();
    // One game per data folder: a second one would write the same save. A game that
    // cannot hold the lock touches nothing there, not even the log.
    std::string why;
    bool heldElsewhere = false;
    folderLock_ = engine::FolderLock::Take(data, &why, &heldElsewhere);
    if (!folderLock_) {
        engine::Log::Error(why + (heldElsewhere ? "; close it first" : "") + " (this game stops here)");
        return;
    }
    engine::Log::OpenFile(data + "/fuelrun.log");
    fuelrun::SaveSystem::ReleaseSaves();
    RemoveStaleTemporaries();

    auto& scene = fuelrun::CurrentSceneOptions();
    scene.devMode = options.dev;
    scene.seed = options.seed;
    scene.headless = options.headless;

    engine::EngineConfig config;
    config.settingsPath = engine::Paths::ConfigPath() + "/settings.cfg";
    engine_ = std::make_unique<engine::Engine>(config);
    // Every run starts with the recording audio backend; the window replaces it.
    backends::InstallHeadlessAudio(*engine_);
    if (!options.audioOut.empty()) {
        std::string why;
        if (backends::StartAudioRecording(*engine_, options.audioOut, &why))
            engine::Log::Info("recording the sound in " + options.audioOut);
        else
            engine::Log::Error("no sound recording: " + why);
    }
    backends::InstallBulletPhysics(*engine_);
    // Headless runs have nobody to press an advert's close button.
    platform::AdService::Get().SetAutomaticViewer(options.headless);
    fuelrun::RegisterGameScenes(*engine_);
    engine_->BuildScene(fuelrun::kStartupScene);
}

void GameSession::RemoveStaleTemporaries() {
    const std::string& data = engine::Paths::PersistentDataPath();
    const std::string& config = engine::Paths::ConfigPath();
    int removed = engine::RemoveStaleTemporariesIn(data);
    if (config != data) removed += engine::RemoveStaleTemporariesIn(config);
    // A save or settings file that is the player's link is written beside its target.
    for (const std::string& path : {fuelrun::SaveSystem::SavePath(), config + "/settings.cfg", config + "/controls.cfg",
                                    config + "/links.cfg"}) {
        const std::string target = engine::FileReplacedByWrite(path);
        removed += engine::RemoveStaleTemporaries(path);
        if (!target.empty() && target != path) removed += engine::RemoveStaleTemporaries(target);
    }
    if (removed) engine::Log::Info("removed " + std::to_string(removed) + " temporary file(s) that interrupted saves left");
}

GameSession::~GameSession() {
    // The engine goes first, while the folder is still locked and the log still open for whatever
    // its teardown writes.
    engine_.reset();
    folderLock_.reset();
    engine::Log::CloseFile();
}

void GameSession::RunHeadless(long frames) {
    for (long i = 0; i < frames && !engine_->quitRequested(); ++i) engine_->Frame(1.0f / 60.0f);
}

}  // namespace app
