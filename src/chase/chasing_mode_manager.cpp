#include "chase/chasing_mode_manager.h"

#include "drive/play_scene_menu_manager.h"
#include "drive/trigger_tag.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/engine.h"
#include "platform/traffic/road_network.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun {
namespace {
void ShowObjectOf(engine::Component* c) {
    if (c) c->gameObject().SetActive(true);
}
void Play(engine::Animation* a) {
    if (a) a->Play();
}
void SetControl(bool on) {
    if (auto* car = platform::PlayerVehicle()) car->canControl = on;
}
}  // namespace

void ChasingModeManager::PlayOnce(const engine::AudioClip& clip) {
    if (asource) asource->PlayOneShot(clip);
}

void ChasingModeManager::OnEnable() {
    SetActiveIf(policeMMIcon, true);
    SetActiveIf(rearMirror, true);
    SetActiveIf(keyButton, false);
    SetActiveIf(resetCarButton, false);
    ShowObjectOf(readyText);
    ShowObjectOf(goText);
    ShowObjectOf(hurryUpText);
    StartRoutine(ShowReadyGo());
}

engine::Routine ChasingModeManager::ShowReadyGo() {
    SetActiveIf(policeFollowCol, false);
    SetControl(false);
    co_await engine::WaitSeconds(kReadyDelay);
    PlayOnce(readyAudio);
    Play(readyAnim);
    co_await engine::WaitSeconds(kGoDelay);
    PlayOnce(goAudio);
    Play(goAnim);
    SetControl(true);
    going_ = true;
    co_await engine::WaitSeconds(kPoliceDelay);
    SetActiveIf(policeFollowCol, true);
}

void ChasingModeManager::Start() {
    if (moneyAddText) moneyAddText->text = "$" + std::to_string(fuelScore) + "$";
    if (moneyText) moneyText->text = std::to_string(score);
    ShowObjectOf(moneyText);
    // -1 matches no index, so the first draw is taken as it falls.
    NewGasLoot(-1);
}

void ChasingModeManager::NewGasLoot(int lastActive) {
    int n = static_cast<int>(gasLoots.size());
    if (n == 0) return;
    // The last pickup is never drawn; it comes up only right after the one below it.
    int r = engine::Random::Range(0, n - 1);
    // With three pickups the draw is 0 or 1: after 1, a drawn 1 becomes 2, and after 2 both draws
    // stand, so the same one does not come twice running.
    if (r == lastActive) r = lastActive + 1;
    if (r >= n) {
        engine::Log::Warning("chase: a level needs at least two fuel pickups; the only one stays where it is");
        r = 0;
    }
    randomInt = r;
    // Moved before it is switched on, so a hidden pickup does not show at its old spot.
    PlaceByRoad(gasLoots[r]);
    for (int i = 0; i < n; ++i) {
        engine::GameObject* loot = gasLoots[i];
        if (!loot) continue;
        if (i == r) loot->SetActive(true);
        else if (loot->activeSelf()) loot->SetActive(false);
    }
}

// The pickup shown next is put down on a road lane 150-450 m by road from the car,
// so reaching it at cruise costs clearly less fuel than it gives. Without roads or a
// car it stays where the level put it.
void ChasingModeManager::PlaceByRoad(engine::GameObject* loot) {
    auto* car = platform::PlayerVehicle();
    auto* roads = gameObject().engine().FindComponent<platform::RoadNetwork>();
    if (!loot || !car || !roads || roads->laneCount() == 0) return;
    engine::Vec3 at;
    if (roads->PlaceByRoad(car->transform().position(), car->transform().forward(), kPickupNearest, kPickupFarthest,
                           engine::Random::Value(), at))
        loot->transform().SetPosition(at);
}

void ChasingModeManager::GetScore() {
    if (moneyScoreTrigger) moneyScoreTrigger->SetTrigger("AddPoint");
    score += fuelScore;
    if (moneyText) moneyText->text = std::to_string(score);
    PlayOnce(scoreAudio);
}

void ChasingModeManager::FixedUpdate() {
    auto* car = platform::PlayerVehicle();
    if (!car) return;
    if (!car->engineRunning()) {
        if (auto* menu = PlaySceneMenuManager::Instance()) menu->Open_Chasing_GameOver();
        return;
    }
    if (going_) stats.Step(engine::Time::fixedDeltaTime(), car->transform().position(), car->speedKmh());
    float now = static_cast<float>(engine::Time::time());
    if (car->fuelLevel < kLowFuel && now > isPlayed) {
        Play(hurryUpAnim);
        PlayOnce(hurrUpAudio);
        isPlayed = now + rateSpeak;
    }
}

}  // namespace fuelrun
