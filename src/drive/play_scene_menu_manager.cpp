#include "drive/play_scene_menu_manager.h"

#include "drive/play_scene_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "garage/screen_objects.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"
#include "profile/player.h"
#include "shell/audio_sound_manager.h"
#include "shell/game_scene_manager.h"

namespace fuelrun {

// Pausing and resuming at once leaves the screens as a drive starts (drive panel
// shown, the others hidden), the volumes of the profile, and the time scale the scene
// was loaded with, remembered in currentTimeScale.
void PlaySceneMenuManager::Awake() {
    Open_PauseMenu();
    Close_PauseMenu();
}

void PlaySceneMenuManager::Start() { asource = gameObject().GetComponent<engine::AudioSource>(); }

void PlaySceneMenuManager::Open_PauseMenu() {
    // Only the effects go quiet; the music plays on over the menu.
    if (AudioSoundManager* audio = AudioSoundManager::Instance()) audio->SetSFXVolume(-80);
    currentTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    Close_Everything();
    ShowObject(canvasPauseMenu, true);
}

void PlaySceneMenuManager::Close_PauseMenu() {
    Player* player = Player::Instance();
    AudioSoundManager* audio = AudioSoundManager::Instance();
    if (player && audio) {
        audio->SetSFXVolume(player->preferred_effectVolume);
        audio->SetMusicVolume(player->preferred_musicVolume);
    }
    engine::Time::SetTimeScale(currentTimeScale);
    Close_Everything();
    Open_DrivePanel();
}

void PlaySceneMenuManager::Close_Everything() {
    ShowObject(canvasControl, false);
    ShowObject(canvasPauseMenu, false);
    ShowObject(canvasPlayUpgradeMenu, false);
    // The suspension panel too: it takes the others' place, and left open under the
    // game-over screen its DONE would bring the drive panel back.
    for (engine::GameObject* panel : otherDrivePanels) ShowObject(panel, false);
}

void PlaySceneMenuManager::Open_DrivePanel() { ShowObject(canvasControl, true); }

// The time scale stays as it is (0 from the pause menu); the garage restores it.
void PlaySceneMenuManager::OpenMainMenu() {
    if (Player* player = Player::Instance()) player->SavePlayer();
    if (GameSceneManager* scenes = GameSceneManager::Instance()) scenes->Load_MainMenu();
}

// Back to the start marker with a full tank and the engine off; the driver starts it
// again with the key. Time stands still while the car is moved, so no physics step
// sees it half placed.
void PlaySceneMenuManager::ResetCar() {
    engine::Time::SetTimeScale(0);
    platform::VehicleController* car = platform::PlayerVehicle();
    PlaySceneManager* setup = PlaySceneManager::Instance();
    if (car) {
        car->canControl = false;
        car->StopEngine();
        if (setup && setup->carStartPosition) {
            const engine::Transform& marker = setup->carStartPosition->transform();
            car->transform().SetPositionAndRotation(marker.position(), marker.rotation());
        }
        car->fuelLevel = car->fuelTankCapacity;
    }
    engine::Time::SetTimeScale(currentTimeScale);
    if (car) {
        if (engine::Rigidbody* body = car->rigidbody()) body->Sleep();
        car->canControl = true;
    }
}

void PlaySceneMenuManager::Button_Sound_Click() {
    if (asource) asource->PlayOneShot(clickAudio);
}

}  // namespace fuelrun
