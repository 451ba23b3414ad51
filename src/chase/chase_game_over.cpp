// The chase's game-over screen: freezes and silences the game, records a new best
// score, and shows the score, the best score, the balance and the doubled revenue on
// offer. The revenue (the score, or twice it after a watched rewarded advert) is paid
// and saved only when the player leaves the screen.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "ads/ad_control_chasing.h"
#include "chase/chasing_mode_manager.h"
#include "drive/play_scene_menu_manager.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/widget.h"
#include "garage/screen_objects.h"
#include "platform/device.h"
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
    ShowObject(newBestMark, newBest);
    if (doubleRevenueButton) doubleRevenueButton->interactable = chaseScore_ > 0;
    for (engine::GameObject* o : hiddenByGameOver) ShowObject(o, false);
    ShowObject(canvasGameOver, true);
    if (gameOverScreenAnimator) gameOverScreenAnimator->SetTrigger("PlayAnim");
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

// The time scale stays 0 until the garage sets it back.
void PlaySceneMenuManager::LeaveChase(long long revenue) {
    // Two presses before the garage has replaced the scene pay once.
    if (leavingChase_) return;
    leavingChase_ = true;
    if (Player* player = Player::Instance()) {
        constexpr long long hi = std::numeric_limits<std::int32_t>::max();
        constexpr long long lo = std::numeric_limits<std::int32_t>::min();
        player->GiveMoney(static_cast<std::int32_t>(std::clamp(revenue, lo, hi)));  // adds and saves
    }
    if (GameSceneManager* scenes = GameSceneManager::Instance()) scenes->Load_MainMenu();
}

}  // namespace fuelrun
