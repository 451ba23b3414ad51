// The drive panel: the on-screen driving controls (the window reads them by name
// into the driver's inputs), the speed and fuel read-outs, and the buttons of the
// drive: pause, engine key, car reset and the upgrade panel.
#include "drive/drive_controls_layout.h"
#include "drive/drive_display.h"
#include "drive/gear_button_set_active.h"
#include "drive/play_scene_menu_manager.h"
#include "engine/ui/touch_controls.h"
#include "garage/screen_objects.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/play/play_builders.h"
#include "scenes/ui_builder.h"

namespace fuelrun::play_scene {
namespace {
engine::HoldButton* Hold(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::UiRect rect,
                         const std::string& label, const std::string& sprite) {
    auto* b = e.CreateObject(name, parent)->AddComponent<engine::HoldButton>();
    b->rect = rect;
    b->label = label;
    b->sprite = sprite;
    return b;
}
}  // namespace

void BuildDrivePanel(PlayContext& p) {
    engine::Engine& e = p.engine;
    engine::GameObject* panel = ui::MakePanel(e, "canvasControl", p.canvas);
    p.menu->canvasControl = panel;

    // Steering: a wheel or two arrows, whichever the player chose; tilt needs neither.
    // Steering under the left thumb, pedals under the right, read-outs and drive
    // buttons along the top, on any window shape.
    engine::GameObject* arrows = ui::Anchor(ui::MakePanel(e, "Arrows", panel), engine::kBottomLeft);
    Hold(e, "Button_Left", arrows, {40, 540, 150, 150}, "<", "arrow_left");
    Hold(e, "Button_Right", arrows, {210, 540, 150, 150}, ">", "arrow_right");
    engine::GameObject* wheelObject = ui::Anchor(e.CreateObject("SteeringWheel", panel), engine::kBottomLeft);
    auto* wheel = wheelObject->AddComponent<engine::SteeringWheelControl>();
    wheel->rect = {40, 430, 270, 270};
    auto* layout = panel->AddComponent<DriveControlsLayout>();
    layout->steeringWheel = wheelObject;
    layout->arrows = arrows;

    engine::GameObject* right = ui::Anchor(ui::MakePanel(e, "RightThumb", panel), engine::kBottomRight);
    Hold(e, "Pedal_Brake", right, {900, 520, 150, 180}, "BRAKE", "pedal_brake");
    Hold(e, "Pedal_Gas", right, {1090, 470, 160, 230}, "GAS", "pedal_gas");
    Hold(e, "Button_Handbrake", right, {900, 400, 150, 100}, "HAND", "handbrake");
    Hold(e, "Button_Nitro", right, {1090, 350, 160, 100}, "NOS", "nitro");
    // Shown with the manual gearbox only.
    engine::GameObject* gears = ui::MakePanel(e, "GearButtons", right);
    gears->AddComponent<GearButtonSetActive>();
    layout->gearButtons = gears;
    Hold(e, "Button_GearUp", gears, {770, 450, 110, 110}, "+", "gear_up");
    Hold(e, "Button_GearDown", gears, {770, 580, 110, 110}, "-", "gear_down");

    // Read-outs.
    auto* display = panel->AddComponent<DriveDisplay>();
    engine::GameObject* top = ui::Anchor(ui::MakePanel(e, "TopReadouts", panel), engine::kTop);
    engine::GameObject* topLeft = ui::Anchor(ui::MakePanel(e, "TopLeftReadouts", panel), engine::kTopLeft);
    engine::GameObject* topRight = ui::Anchor(ui::MakePanel(e, "TopRightButtons", panel), engine::kTopRight);
    ui::MakeImage(e, "SpeedBack", top, {540, 14, 200, 120}, ui::palette::Dim);
    display->speedText = ui::MakeText(e, "Speed", top, {540, 18, 200, 70}, "0", 60);
    display->unitText = ui::MakeText(e, "SpeedUnit", top, {540, 84, 140, 36}, "km/h", 24);
    display->gearText = ui::MakeText(e, "Gear", top, {680, 84, 50, 36}, "1", 26, engine::TextAlign::Center,
                                     ui::palette::Accent);
    ui::MakeImage(e, "FuelBack", topLeft, {20, 20, 300, 64}, ui::palette::Dim);
    ui::MakeText(e, "FuelLabel", topLeft, {30, 24, 80, 30}, "FUEL", 22, engine::TextAlign::Left, ui::palette::Muted);
    display->fuelText = ui::MakeText(e, "FuelValue", topLeft, {220, 24, 90, 30}, "0", 22, engine::TextAlign::Right);
    ui::MakeImage(e, "FuelGaugeBack", topLeft, {30, 56, 280, 18}, engine::Color::Rgb(60, 60, 60, 0.9f));
    display->fuelGauge = ui::MakeImage(e, "FuelGauge", topLeft, {30, 56, 280, 18}, ui::palette::Accent);
    display->fuelGauge->roundCorners = false;

    // Drive buttons.
    p.Button("Button_Pause", topRight, {1180, 20, 80, 64}, "II", &PlaySceneMenuManager::Open_PauseMenu);
    p.Button(kResetCarButton, topRight, {1060, 20, 110, 64}, "RESET", &PlaySceneMenuManager::ResetCar, ui::palette::Button,
             22);
    p.Button(kEngineKeyButton, topRight, {940, 20, 110, 64}, "KEY",
             [] {
                 if (platform::VehicleController* car = platform::PlayerVehicle()) car->KillOrStartEngine();
             },
             ui::palette::Button, 22);
    PlaySceneMenuManager* menu = p.menu;
    p.Button("Button_OpenUpgradeMenu", topRight, {820, 20, 110, 64}, "TUNE",
             [menu] {
                 menu->Close_Everything();
                 ShowObject(menu->canvasPlayUpgradeMenu, true);
             },
             ui::palette::Button, 22);
}

}  // namespace fuelrun::play_scene
