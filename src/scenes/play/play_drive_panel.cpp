// The drive panel: the on-screen driving controls (the window reads them by name
// into the driver's inputs), the speed and fuel read-outs, and the buttons of the
// drive: pause, engine key, car reset and the upgrade panel.
#include "drive/drive_controls_layout.h"
#include "drive/drive_display.h"
#include "drive/gear_button_set_active.h"
#include "drive/impact_overlays.h"
#include "drive/rev_counter.h"
#include "drive/play_scene_menu_manager.h"
#include "engine/ui/touch_controls.h"
#include "garage/screen_objects.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/play/play_builders.h"
#include "scenes/ui_builder.h"

namespace fuelrun::play_scene {
namespace {
// Every control shows a picture and no words.
engine::HoldButton* Hold(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::UiRect rect,
                         const std::string& sprite) {
    auto* b = e.CreateObject(name, parent)->AddComponent<engine::HoldButton>();
    b->rect = rect;
    b->sprite = sprite;
    return b;
}

// Swaps a finished button's words for a picture. The texts passed below, such as "PAUSE", are
// cleared straight after the button is made, so changing them shows nothing new on the screen.
engine::Button* WithPicture(engine::Button* b, const char* sprite) {
    b->sprite = sprite;
    b->label.clear();
    return b;
}
}  // namespace

namespace {
// The hit's flash and the speed lines over the whole view, under every control.
void BuildImpactOverlays(engine::Engine& e, engine::GameObject* panel) {
    const engine::UiRect screen{0, 0, engine::kCanvasWidth, engine::kCanvasHeight};
    auto* flash = e.CreateObject("HitFlash", panel)->AddComponent<HitFlashOverlay>();
    flash->vignette = ui::MakeImage(e, "HitFlashVignette", &flash->gameObject(), screen,
                                    engine::Color::Rgb(255, 40, 24, 0), "vignette");
    auto* speed = e.CreateObject("SpeedLines", panel)->AddComponent<SpeedLinesOverlay>();
    speed->lines = ui::MakeImage(e, "SpeedLinesStreaks", &speed->gameObject(), screen,
                                 engine::Color::Rgb(255, 255, 255, 0), "speed_lines");
}
}  // namespace

void BuildDrivePanel(PlayContext& p) {
    engine::Engine& e = p.engine;
    engine::GameObject* panel = ui::MakePanel(e, "canvasControl", p.canvas);
    p.menu->canvasControl = panel;
    BuildImpactOverlays(e, panel);

    // Steering: a wheel or two arrows, whichever the player chose; tilt needs neither.
    engine::GameObject* arrows = ui::MakePanel(e, "Arrows", panel);
    Hold(e, "Button_Left", arrows, {40, 540, 150, 150}, "arrow_left");
    Hold(e, "Button_Right", arrows, {210, 540, 150, 150}, "arrow_right");
    engine::GameObject* wheelObject = e.CreateObject("SteeringWheel", panel);
    auto* wheel = wheelObject->AddComponent<engine::SteeringWheelControl>();
    wheel->rect = {40, 430, 270, 270};
    auto* layout = panel->AddComponent<DriveControlsLayout>();
    layout->steeringWheel = wheelObject;
    layout->arrows = arrows;

    Hold(e, "Pedal_Brake", panel, {900, 520, 150, 180}, "pedal_brake");
    Hold(e, "Pedal_Gas", panel, {1090, 470, 160, 230}, "pedal_gas");
    Hold(e, "Button_Handbrake", panel, {900, 400, 150, 100}, "handbrake");
    engine::HoldButton* nitro = Hold(e, "Button_Nitro", panel, {1090, 350, 160, 100}, "nitro");
    nitro->gauge = 1;
    // Shown with the manual gearbox only.
    engine::GameObject* gears = ui::MakePanel(e, "GearButtons", panel);
    gears->AddComponent<GearButtonSetActive>();
    layout->gearButtons = gears;
    Hold(e, "Button_GearUp", gears, {770, 450, 110, 110}, "gear_up");
    Hold(e, "Button_GearDown", gears, {770, 580, 110, 110}, "gear_down");

    // Read-outs.
    auto* display = panel->AddComponent<DriveDisplay>();
    display->nitroButton = nitro;
    ui::MakeImage(e, "SpeedBack", panel, {540, 14, 200, 120}, ui::palette::Dim);
    display->speedText = ui::MakeText(e, "Speed", panel, {540, 18, 200, 70}, "0", 60);
    display->unitText = ui::MakeText(e, "SpeedUnit", panel, {540, 84, 140, 36}, "km/h", 24);
    display->gearText = ui::MakeText(e, "Gear", panel, {680, 84, 50, 36}, "1", 26, engine::TextAlign::Center,
                                     ui::palette::Accent);
    // A manual gearbox's rev counter, a control of its own under the speed.
    engine::GameObject* revs = ui::MakePanel(e, "RevCounter", panel);
    auto* counter = panel->AddComponent<RevCounter>();
    counter->shown = revs;
    ui::MakeImage(e, "RevCounter_Back", revs, {540, 140, 200, 40}, ui::palette::Dim);
    for (int k = 0; k < RevCounter::kLamps; ++k) {
        counter->lamps[k] = ui::MakeImage(e, "RevCounter_Lamp" + std::to_string(k + 1), revs,
                                          {550.0f + k * 14.5f, 150, 11, 20}, engine::Color::Rgb(40, 42, 48, 0.9f));
        counter->lamps[k]->roundCorners = false;
    }
    counter->shiftLight = ui::MakeImage(e, "RevCounter_ShiftLight", revs, {700, 146, 30, 28},
                                        engine::Color::Rgb(40, 42, 48, 0.9f));
    ui::MakeImage(e, "FuelBack", panel, {20, 20, 300, 64}, ui::palette::Dim);
    ui::MakeText(e, "FuelLabel", panel, {30, 24, 80, 30}, "FUEL", 22, engine::TextAlign::Left, ui::palette::Muted);
    display->fuelText = ui::MakeText(e, "FuelValue", panel, {220, 24, 90, 30}, "0", 22, engine::TextAlign::Right);
    ui::MakeImage(e, "FuelGaugeBack", panel, {30, 56, 280, 18}, engine::Color::Rgb(60, 60, 60, 0.9f));
    display->fuelGauge = ui::MakeImage(e, "FuelGauge", panel, {30, 56, 280, 18}, ui::palette::Accent);
    display->fuelGauge->roundCorners = false;

    // Drive buttons along the top right, a thumb each and a thumb's gap apart on a phone.
    WithPicture(p.Button("Button_Pause", panel, {1172, 16, 84, 84}, "PAUSE", &PlaySceneMenuManager::Open_PauseMenu),
                "pause");
    WithPicture(p.Button(kResetCarButton, panel, {1072, 16, 84, 84}, "RESET", &PlaySceneMenuManager::ResetCar), "reset");
    WithPicture(p.Button(kEngineKeyButton, panel, {972, 16, 84, 84}, "KEY",
                         [] {
                             if (platform::VehicleController* car = platform::PlayerVehicle()) car->KillOrStartEngine();
                         }),
                "key");
    PlaySceneMenuManager* menu = p.menu;
    WithPicture(p.Button("Button_OpenUpgradeMenu", panel, {872, 16, 84, 84}, "TUNE",
                         [menu] {
                             menu->Close_Everything();
                             ShowObject(menu->canvasPlayUpgradeMenu, true);
                         }),
                "tune");
}

}  // namespace fuelrun::play_scene
