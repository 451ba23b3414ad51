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
    engine::Log::OpenFile(data + "/fuelrun.log");
    // One game per data folder: a second one would write the same save.
    std::string why;
    bool heldElsewhere = false;
    folderLock_ = engine::FolderLock::Take(data, &why, &heldElsewhere);
    if (heldElsewhere) {
        engine::Log::Error(why + "; close it first (this game stops here)");
        return;
    }
    if (!folderLock_) engine::Log::Warning(why + "; playing on without the lock");
    fuelrun::SaveSystem::ReleaseSaves();
    const std::string& configDir = engine::Paths::ConfigPath();
    for (const std::string& path :
         {fuelrun::SaveSystem::SavePath(), configDir + "/settings.cfg", configDir + "/controls.cfg"})
        if (int n = engine::RemoveStaleTemporaries(path))
            engine::Log::Info("removed " + std::to_string(n) + " temporary file(s) an interrupted save left beside " + path);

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

GameSession::~GameSession() {
    engine_.reset();
    folderLock_.reset();
    engine::Log::CloseFile();
}

void GameSession::RunHeadless(long frames) {
    for (long i = 0; i < frames && !engine_->quitRequested(); ++i) engine_->Frame(1.0f / 60.0f);
}

}  // namespace app
