// The chase's game-over screen: freezes and silences the game, records a new best
// score, and shows the score, the best score, the balance and the doubled revenue on
// offer. The revenue (the score, or twice it after a watched rewarded advert) is paid
// and saved only when the player leaves the screen.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "ads/ad_control_chasing.h"
#include "chase/chasing_mode_manager.h"
#include "chase/police_dispatch.h"
#include "drive/play_scene_menu_manager.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/widget.h"
#include "garage/screen_objects.h"
#include "platform/device.h"
#include "platform/vehicle/vehicle_settings.h"
#include "profile/player.h"
#include "shell/audio_sound_manager.h"
#include "shell/game_scene_manager.h"

namespace fuelrun {
namespace {
// The tank ran dry: one long buzz, longer than any hit's.
constexpr int kGameOverBuzz = 400;  // ms

void SetText(engine::Text* t, long long value) {
    if (t) t->text = std::to_string(value);
}
}  // namespace

void PlaySceneMenuManager::Open_Chasing_GameOver() {
    Close_Everything();
    ChasingModeManager* chase = ChasingModeManager::Instance();
    chaseScore_ = chase ? chase->score : 0;
    Player* player = Player::Instance();
    bool newBest = player && player->bestScore < chaseScore_;
    if (newBest) player->bestScore = chaseScore_;
    if (asource) asource->PlayOneShot(gameOverAudio);
    platform::Device::Vibrate(kGameOverBuzz);
    if (player) {
        SetText(bestScore, player->bestScore);
        SetText(money, player->Money);
    }
    SetText(endScore, chaseScore_);
    SetText(doublePrice, 2LL * chaseScore_);
    SetText(revenue, chaseScore_);
    ShowChaseStats();
    ShowObject(newBestMark, newBest);
    if (doubleRevenueButton) doubleRevenueButton->interactable = chaseScore_ > 0;
    for (engine::GameObject* o : hiddenByGameOver) ShowObject(o, false);
    ShowObject(canvasGameOver, true);
    if (gameOverScreenAnimator) gameOverScreenAnimator->SetTrigger("PlayAnim");
    if (player) musicBeforeGameOver_ = player->preferred_musicVolume;
    if (AudioSoundManager* audio = AudioSoundManager::Instance()) {
        audio->SetMusicVolume(-80);
        audio->SetSFXVolume(-80);
    }
    // No more physics steps: the chase's end check does not run again.
    engine::Time::SetTimeScale(0);
}

void PlaySceneMenuManager::Button_Chasing_DoubleRevenue() {
    if (auto* ads = gameObject().GetComponent<AdControlChasing>()) ads->ShowAdd_DoubleRevenue();
}

void PlaySceneMenuManager::Button_Chasing_EndMainMenu() { LeaveChase(chaseScore_); }

void PlaySceneMenuManager::Button_DoubleAddSucced_Ok() { LeaveChase(2LL * chaseScore_); }

bool PlaySceneMenuManager::PayChase(long long revenue) {
    // Two presses before the next scene has replaced this one pay once.
    if (leavingChase_) return false;
    leavingChase_ = true;
    if (Player* player = Player::Instance()) {
        constexpr long long hi = std::numeric_limits<std::int32_t>::max();
        constexpr long long lo = std::numeric_limits<std::int32_t>::min();
        player->GiveMoney(static_cast<std::int32_t>(std::clamp(revenue, lo, hi)));  // adds and saves
    }
    return true;
}

// The time scale stays 0 until the garage sets it back.
void PlaySceneMenuManager::LeaveChase(long long revenue) {
    if (!PayChase(revenue)) return;
    if (GameSceneManager* scenes = GameSceneManager::Instance()) scenes->Load_MainMenu();
}

// The save is TAKE's, silenced music included; the music the player had comes back
// (in memory) for the new chase's set-up to apply, as the garage would.
void PlaySceneMenuManager::Button_Chasing_DriveAgain() {
    if (!PayChase(chaseScore_)) return;
    if (Player* player = Player::Instance()) player->preferred_musicVolume = musicBeforeGameOver_;
    if (GameSceneManager* scenes = GameSceneManager::Instance()) scenes->Load_PlayScene_Again();
}

void PlaySceneMenuManager::ShowChaseStats() {
    const ChasingModeManager* chase = ChasingModeManager::Instance();
    if (!chase) return;
    bool mph = platform::VehicleSettings::Get().units == platform::SpeedUnit::Mph;
    auto set = [](engine::Text* t, const std::string& s) {
        if (t) t->text = s;
    };
    set(timeSurvived, ChaseStats::TimeText(chase->stats.seconds()));
    set(distanceDriven, ChaseStats::DistanceText(chase->stats.metres(), mph));
    set(pickupsTaken, std::to_string(chase->pickups()));
    set(topSpeed, std::to_string(std::lround(platform::SpeedInUnits(chase->stats.topKmh()))) + " " +
                      platform::SpeedUnitLabel());
    const PoliceDispatch* dispatch = PoliceDispatch::Instance();
    set(highestHeat, std::to_string(dispatch ? dispatch->heat().highestLevel() : 1) + " / " +
                         std::to_string(ChaseHeat::kTopLevel));
}

}  // namespace fuelrun
