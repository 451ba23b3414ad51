#include "shell/game_scene_manager.h"

#include "engine/engine.h"
#include "garage/car_color_manager.h"
#include "profile/player.h"

namespace fuelrun {

void GameSceneManager::Awake() { engine::Engine::Get().DontDestroyOnLoad(&gameObject()); }

void GameSceneManager::Start() {
    // The profile has run its first-start decision by now (it starts first), so the
    // quality level it holds is the player's.
    CheckAppSettings();
    Load_MainMenu();
}

void GameSceneManager::Load_MainMenu() { StartRoutine(WaitForLoad(MainMenuScene)); }

void GameSceneManager::Load_PlayScene_FreeMode() { LoadPlay(DriveFree); }
void GameSceneManager::Load_PlayScene_TrafficMode() { LoadPlay(DriveTraffic); }
void GameSceneManager::Load_PlayScene_ChasingMode() { LoadPlay(DriveChase); }

void GameSceneManager::Load_PlayScene_Again() { StartRoutine(WaitForLoad(PlayScene)); }

void GameSceneManager::LoadPlay(std::int32_t mode) {
    // Without a selection manager the car from the previous request stays.
    if (CarColorManager* selection = CarColorManager::Instance()) carOnLoad = selection->selectedCarNumber;
    modeOnLoad = mode;
    StartRoutine(WaitForLoad(PlayScene));
}

// The name is taken by value because the routine outlives the call that started it. It checks the
// load once a frame until done.
engine::Routine GameSceneManager::WaitForLoad(std::string scene) {
    auto load = engine::Engine::Get().LoadSceneAsync(scene);
    while (!load->isDone) co_await engine::NextFrame();
}

void GameSceneManager::CheckAppSettings() {
    Player* p = Player::Instance();
    if (!p) return;
    auto& e = engine::Engine::Get();
    if (e.qualityLevel() != p->settings_qualityLevel) e.SetQualityLevel(p->settings_qualityLevel);
}

}  // namespace fuelrun
