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

engine::Slider* TuningSlider(PlayContext& p, engine::GameObject* parent, const char* name, const char* label, float y,
                             float lo, float hi, void (CityUpgradeMenu::*apply)(engine::Slider&)) {
    ui::MakeText(p.engine, std::string(name) + "_Label", parent, {340, y, 260, 44}, label, 24, engine::TextAlign::Left,
                 ui::palette::Muted);
    engine::Slider* s = ui::MakeSlider(p.engine, name, parent, {600, y + 8, 340, 30}, lo, hi);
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
    ui::MakeImage(e, "Backdrop", upgrade, {340, 180, 600, 360}, ui::palette::Backdrop);
    ui::MakeText(e, "Title", upgrade, {340, 200, 600, 60}, "WORKSHOP", 44, engine::TextAlign::Center,
                 ui::palette::Accent);
    ui::MakeText(e, "Hint", upgrade, {360, 260, 560, 40}, "Drag to look round the car", 22, engine::TextAlign::Center,
                 ui::palette::Muted);
    p.Button("Button_OpenSuspension", upgrade, {440, 320, 400, 80}, "SUSPENSION",
             [tuning] { tuning->OpenSuspensionMenu(); });
    p.Button("Button_CloseUpgradeMenu", upgrade, {440, 430, 400, 80}, "BACK TO DRIVING",
             [menu] {
                 menu->Close_Everything();
                 menu->Open_DrivePanel();
             },
             ui::palette::Go);

    engine::GameObject* suspension = ui::MakePanel(e, "suspensionMenu", p.canvas, false);
    tuning->suspensionMenu = suspension;
    menu->otherDrivePanels.push_back(suspension);
    ui::MakeImage(e, "Backdrop", suspension, {320, 120, 640, 480}, ui::palette::Backdrop);
    ui::MakeText(e, "Title", suspension, {320, 140, 640, 60}, "SUSPENSION", 44, engine::TextAlign::Center,
                 ui::palette::Accent);
    tuning->slider_frontSuspension = TuningSlider(p, suspension, "slider_frontSuspension", "FRONT TRAVEL", 220,
                                                  kMinTravel, kMaxTravel,
                                                  &CityUpgradeMenu::SetFrontSuspensionDistancesBySlider);
    tuning->slider_rearSuspension = TuningSlider(p, suspension, "slider_rearSuspension", "REAR TRAVEL", 290,
                                                 kMinTravel, kMaxTravel,
                                                 &CityUpgradeMenu::SetRearSuspensionDistancesBySlider);
    tuning->slider_frontCamber = TuningSlider(p, suspension, "slider_frontCamber", "FRONT CAMBER", 360, kMinCamber,
                                              kMaxCamber, &CityUpgradeMenu::SetFrontCambersBySlider);
    tuning->slider_rearCamber = TuningSlider(p, suspension, "slider_rearCamber", "REAR CAMBER", 430, kMinCamber,
                                             kMaxCamber, &CityUpgradeMenu::SetRearCambersBySlider);
    p.Button("Button_CloseSuspension", suspension, {500, 510, 280, 70}, "DONE",
             [tuning] { tuning->CloseSuspensionMenu(); }, ui::palette::Go);
}

}  // namespace fuelrun::play_scene
