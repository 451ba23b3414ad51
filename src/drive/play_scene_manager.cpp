#include "drive/play_scene_manager.h"

#include "drive/driving_preferences.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "garage/car_table.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"
#include "profile/player.h"
#include "shell/audio_sound_manager.h"
#include "shell/game_scene_manager.h"

namespace fuelrun {
namespace {
// The template fields in the car table's order (1, 4, 8, ... 57).
using TemplateMember = platform::VehicleController* PlaySceneManager::*;
constexpr std::array<TemplateMember, 11> kTemplates = {
    &PlaySceneManager::car1,  &PlaySceneManager::car4,  &PlaySceneManager::car8,  &PlaySceneManager::car9,
    &PlaySceneManager::car10, &PlaySceneManager::car11, &PlaySceneManager::car21, &PlaySceneManager::car23,
    &PlaySceneManager::car29, &PlaySceneManager::car46, &PlaySceneManager::car57,
};
}  // namespace

platform::VehicleController** PlaySceneManager::TemplateField(int carNumber) {
    const CarRecord* car = FindCar(carNumber);
    if (!car) return nullptr;
    return &(this->*kTemplates[static_cast<size_t>(car - Cars().data())]);
}

// The car is spawned before its mode group wakes: the group's parts look for the
// player vehicle when they are switched on.
void PlaySceneManager::Start() {
    if (AudioSoundManager* audio = AudioSoundManager::Instance()) audio->StartGameMusic();
    PlaySceneGetCarValues();
    SetSelectedMode();
    SetPreferredValues();
    engine::Time::SetTimeScale(1);
}

// Every entry writes all seven values again, so nothing of an earlier drive or of
// the template as built reaches the new car.
void PlaySceneManager::PlaySceneGetCarValues() {
    GameSceneManager* scenes = GameSceneManager::Instance();
    Player* player = Player::Instance();
    if (!scenes || !player) return;
    const CarRecord* car = FindCar(scenes->carOnLoad);
    platform::VehicleController** field = TemplateField(scenes->carOnLoad);
    if (!car || !field || !*field) return;
    platform::VehicleController& t = **field;
    t.maximumSpeed = static_cast<float>(player->*car->stats[static_cast<int>(Stat::Speed)]);
    t.engineTorque = static_cast<float>(player->*car->stats[static_cast<int>(Stat::Acceleration)]);
    // The handling upgrade is the brakes.
    t.brakeTorque = static_cast<float>(player->*car->stats[static_cast<int>(Stat::Handling)]);
    t.fuelTankCapacity = static_cast<float>(player->*car->stats[static_cast<int>(Stat::Fuel)]);
    t.fuelLevel = t.fuelTankCapacity;
    t.turbo = player->*car->turbo;
    t.nitro = player->*car->nos;
    if (carStartPosition) {
        const engine::Transform& marker = carStartPosition->transform();
        platform::SpawnPlayerVehicle(t, marker.position(), marker.rotation());
    }
}

void PlaySceneManager::SetSelectedMode() {
    GameSceneManager* scenes = GameSceneManager::Instance();
    if (!scenes) return;
    engine::GameObject* group = nullptr;
    switch (scenes->modeOnLoad) {
        case DriveFree: group = FreeModeGroup; break;
        case DriveTraffic: group = TrafficModeGroup; break;
        case DriveChase: group = ChasingModeGroup; break;
        default: break;  // an unknown mode switches nothing on
    }
    if (group) group->SetActive(true);
}

// Values outside their range leave the vehicle package's setting as it was.
void PlaySceneManager::SetPreferredValues() {
    Player* player = Player::Instance();
    if (!player) return;
    if (AudioSoundManager* audio = AudioSoundManager::Instance()) {
        audio->SetSFXVolume(player->preferred_effectVolume);
        audio->SetMusicVolume(player->preferred_musicVolume);
    }
    ApplyControlTypePreference(player->preferred_controlType);
    ApplyUnitPreference(player->preferred_unit);
    ApplyGearTypePreference(player->preferred_gearType);
}

}  // namespace fuelrun
