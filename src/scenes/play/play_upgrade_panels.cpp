// The in-drive upgrade panel (the camera swings round the car while it is shown) and
// the suspension panel it leads to: travel and camber of each axle.
#include "drive/city_upgrade_menu.h"
#include "drive/play_scene_menu_manager.h"
#include "drive/play_upgrade_menu_on_enable.h"
#include "scenes/play/play_builders.h"
#include "scenes/ui_builder.h"

namespace fuelrun::play_scene {
namespace {
// Travel in metres, camber in degrees: the ranges a road car can take.
constexpr float kMinTravel = 0.05f, kMaxTravel = 0.5f;
constexpr float kMinCamber = -10, kMaxCamber = 10;
// Rows a thumb high with a thumb's gap between, on a phone held sideways too.
constexpr float kRowHeight = 84, kRowPitch = 98;

engine::Slider* TuningSlider(PlayContext& p, engine::GameObject* parent, const char* name, const char* label, float y,
                             float lo, float hi, void (CityUpgradeMenu::*apply)(engine::Slider&)) {
    ui::MakeText(p.engine, std::string(name) + "_Label", parent, {720, y, 220, kRowHeight}, label, 24,
                 engine::TextAlign::Left, ui::palette::Muted);
    // Drawn thin; a press counts a thumb's height round it (the pointer router grows it).
    engine::Slider* s = ui::MakeSlider(p.engine, name, parent, {940, y + kRowHeight / 2 - 15, 290, 30}, lo, hi);
    CityUpgradeMenu* tuning = p.suspension;
    s->onValueChanged = [tuning, apply](engine::Slider& slider) { (tuning->*apply)(slider); };
    return s;
}
}  // namespace

void BuildUpgradePanels(PlayContext& p) {
    engine::Engine& e = p.engine;
    PlaySceneMenuManager* menu = p.menu;
    CityUpgradeMenu* tuning = p.suspension;

    engine::GameObject* upgrade = ui::MakePanel(e, "canvasPlayUpgradeMenu", p.canvas, false);
    upgrade->AddComponent<PlayUpgradeMenuOnEnable>();
    menu->canvasPlayUpgradeMenu = upgrade;
    // Down the right-hand side, so the car in the middle stays in view as the camera swings.
    ui::MakeImage(e, "Backdrop", upgrade, {880, 200, 380, 360}, ui::palette::Backdrop);
    ui::MakeText(e, "Title", upgrade, {880, 220, 380, 60}, "WORKSHOP", 44, engine::TextAlign::Center,
                 ui::palette::Accent);
    ui::MakeText(e, "Hint", upgrade, {890, 280, 360, 40}, "Drag to look round the car", 22, engine::TextAlign::Center,
                 ui::palette::Muted);
    p.Button("Button_OpenSuspension", upgrade, {910, 330, 320, kRowHeight}, "SUSPENSION",
             [tuning] { tuning->OpenSuspensionMenu(); });
    p.Button("Button_CloseUpgradeMenu", upgrade, {910, 440, 320, kRowHeight}, "BACK TO DRIVING",
             [menu] {
                 menu->Close_Everything();
                 menu->Open_DrivePanel();
             },
             ui::palette::Go);

    engine::GameObject* suspension = ui::MakePanel(e, "suspensionMenu", p.canvas, false);
    tuning->suspensionMenu = suspension;
    menu->otherDrivePanels.push_back(suspension);
    // Below the chase's score box, which stays up while the car is tuned.
    ui::MakeImage(e, "Backdrop", suspension, {700, 196, 560, 504}, ui::palette::Backdrop);
    ui::MakeText(e, "Title", suspension, {720, 200, 360, kRowHeight}, "SUSPENSION", 40, engine::TextAlign::Left,
                 ui::palette::Accent);
    // DONE beside the title: four rows of sliders and one of it would not fit below the score.
    p.Button("Button_CloseSuspension", suspension, {1090, 200, 150, kRowHeight}, "DONE",
             [tuning] { tuning->CloseSuspensionMenu(); }, ui::palette::Go);
    const float rows = 200 + kRowPitch;
    tuning->slider_frontSuspension = TuningSlider(p, suspension, "slider_frontSuspension", "FRONT TRAVEL", rows,
                                                  kMinTravel, kMaxTravel,
                                                  &CityUpgradeMenu::SetFrontSuspensionDistancesBySlider);
    tuning->slider_rearSuspension = TuningSlider(p, suspension, "slider_rearSuspension", "REAR TRAVEL", rows + kRowPitch,
                                                 kMinTravel, kMaxTravel,
                                                 &CityUpgradeMenu::SetRearSuspensionDistancesBySlider);
    tuning->slider_frontCamber = TuningSlider(p, suspension, "slider_frontCamber", "FRONT CAMBER", rows + 2 * kRowPitch, kMinCamber,
                                              kMaxCamber, &CityUpgradeMenu::SetFrontCambersBySlider);
    tuning->slider_rearCamber = TuningSlider(p, suspension, "slider_rearCamber", "REAR CAMBER", rows + 3 * kRowPitch, kMinCamber,
                                             kMaxCamber, &CityUpgradeMenu::SetRearCambersBySlider);
}

}  // namespace fuelrun::play_scene
