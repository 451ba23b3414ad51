// The drive panel of the garage: the mode choice, the handling presets of free
// driving, and the start of a drive.
#include "platform/vehicle_settings.h"
#include "garage/screen_objects.h"
#include "shell/game_scene_manager.h"
#include "shell/main_menu_manager.h"

namespace fuelrun {
namespace {
void SetHandling(platform::HandlingPreset preset) { platform::VehicleSettings::Get().handling = preset; }
}  // namespace

void MainMenuManager::Button_Drive_Back() {
    ShowObject(panelDrive, false);
    ShowObject(panelBehaviour, false);
    ShowObject(panelGameMode, true);
    ShowObject(panelCarStats, true);
    ShowObject(panelMain, true);
    ShowObject(panelCoin, true);
    SetOrbitCamera(true);
}

void MainMenuManager::Button_Drive_Free_Open() {
    ShowObject(panelGameMode, false);
    ShowObject(panelBehaviour, true);
}

// The preset last set stays in force.
void MainMenuManager::Button_Drive_Free() {
    SaveCurrentCar();
    if (auto* scenes = GameSceneManager::Instance()) scenes->Load_PlayScene_FreeMode();
}

void MainMenuManager::Button_Drive_Free_Simulator() {
    SetHandling(platform::HandlingPreset::Simulator);
    Button_Drive_Free();
}

void MainMenuManager::Button_Drive_Free_Racing() {
    SetHandling(platform::HandlingPreset::Racing);
    Button_Drive_Free();
}

void MainMenuManager::Button_Drive_Free_Arcade() {
    SetHandling(platform::HandlingPreset::SemiArcade);
    Button_Drive_Free();
}

void MainMenuManager::Button_Drive_Free_Drift() {
    SetHandling(platform::HandlingPreset::Drift);
    Button_Drive_Free();
}

void MainMenuManager::Button_Drive_Free_Fun() {
    SetHandling(platform::HandlingPreset::Fun);
    Button_Drive_Free();
}

// Traffic and the chase always drive with the racing preset.
void MainMenuManager::Button_Drive_Traffic() {
    SetHandling(platform::HandlingPreset::Racing);
    SaveCurrentCar();
    if (auto* scenes = GameSceneManager::Instance()) scenes->Load_PlayScene_TrafficMode();
}

void MainMenuManager::Button_Drive_Chasing() {
    SetHandling(platform::HandlingPreset::Racing);
    SaveCurrentCar();
    if (auto* scenes = GameSceneManager::Instance()) scenes->Load_PlayScene_ChasingMode();
}

}  // namespace fuelrun
