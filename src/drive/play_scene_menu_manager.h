#pragma once
// The play scene's menus: the drive panel and the pause menu (pausing is the time
// scale at 0), the pause menu's settings view, the return to the garage, the car
// reset, and the chase's game-over screen with its revenue.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"
#include "engine/single_instance.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class GameObject;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace fuelrun {

class PlaySceneMenuManager : public engine::Component, public engine::SingleInstance<PlaySceneMenuManager> {
public:
    engine::GameObject* canvasControl = nullptr;          // the drive panel
    engine::GameObject* canvasPauseMenu = nullptr;
    engine::GameObject* canvasPlayUpgradeMenu = nullptr;  // the in-drive upgrade panel
    engine::GameObject* canvasGameOver = nullptr;         // the chase's game-over screen
    // The pause menu's settings view.
    engine::Toggle* unit_kmh = nullptr;
    engine::Toggle* unit_mph = nullptr;
    engine::Toggle* gShifting_auto = nullptr;
    engine::Toggle* gShifting_manual = nullptr;
    engine::Toggle* cType_sw = nullptr;
    engine::Toggle* cType_arrow = nullptr;
    engine::Toggle* cType_tilt = nullptr;
    engine::Slider* effectVolume = nullptr;
    engine::Slider* musicVolume = nullptr;
    engine::AudioSource* asource = nullptr;  // taken from this object at start
    engine::AudioClip clickAudio;
    // Game-over read-outs.
    engine::Text* bestScore = nullptr;
    engine::Text* endScore = nullptr;
    engine::Text* money = nullptr;
    engine::Text* doublePrice = nullptr;
    engine::GameObject* add_DoubleRevenue_Succeed = nullptr;
    engine::Text* doubleRevenue_succeed_money = nullptr;
    engine::Animator* gameOverScreenAnimator = nullptr;
    engine::AudioClip gameOverAudio;
    // The game-over card's extras: the revenue on its own, the mark shown when the
    // score beat the best, and the double-revenue button (nothing to double at 0).
    engine::Text* revenue = nullptr;
    engine::GameObject* newBestMark = nullptr;
    engine::Button* doubleRevenueButton = nullptr;
    // What the chase came to: time survived, distance, pickups, top speed, highest heat.
    engine::Text* timeSurvived = nullptr;
    engine::Text* distanceDriven = nullptr;
    engine::Text* pickupsTaken = nullptr;
    engine::Text* topSpeed = nullptr;
    engine::Text* highestHeat = nullptr;
    // The drive's other screens (minimap, mirror, chase labels) that the game-over
    // screen hides while it shows.
    std::vector<engine::GameObject*> hiddenByGameOver;
    // In-drive panels beyond the three (the suspension panel) that close with them.
    std::vector<engine::GameObject*> otherDrivePanels;
    // The time scale when the pause menu last opened; the pause and the car reset
    // give it back.
    float currentTimeScale = 1;

    void Awake() override;  // settles the screens: the drive panel shown, time as loaded
    void Start() override;

    // Pause menu and drive panel.
    void Open_PauseMenu();
    void Close_PauseMenu();
    void Close_Everything();
    void Open_DrivePanel();
    void OpenMainMenu();
    void ResetCar();
    void Button_Sound_Click();

    // The pause menu's settings view.
    void CheckCurrentSettings();
    void ApplySetting_Unit();
    void ApplySetting_GType();
    void ApplySetting_ControlType();
    void ApplySetting_MusicVolume(engine::Slider& slider);
    void ApplySetting_SfxVolume(engine::Slider& slider);

    // The chase's game-over screen.
    void Open_Chasing_GameOver();
    void Button_Chasing_DoubleRevenue();
    void Button_Chasing_EndMainMenu();
    void Button_DoubleAddSucced_Ok();
    // Pays the single revenue as TAKE does (the same save), then starts a new chase
    // with the same car, straight from here.
    void Button_Chasing_DriveAgain();

private:
    // Pays the revenue and saves; false when that was done already.
    bool PayChase(long long revenue);
    // Pays the revenue, saves, and goes back to the garage.
    void LeaveChase(long long revenue);
    void ShowChaseStats();
    int chaseScore_ = 0;  // the score of the chase whose screen is open
    bool leavingChase_ = false;
    float musicBeforeGameOver_ = 0;  // the player's music level, silenced by the screen
};

}  // namespace fuelrun
