// The pause menu: back to the drive or to the garage, the balance, and the settings
// view (units, gearbox, controls, effects and music levels, and the buzz where the
// phone has one). Two columns of rows, each a thumb high with a thumb's gap between,
// even on a phone held sideways.
#include "drive/play_pause_menu_check_values.h"
#include "drive/play_scene_menu_manager.h"
#include "platform/device.h"
#include "scenes/play/play_builders.h"
#include "scenes/ui_builder.h"

namespace fuelrun::play_scene {
namespace {
// Holds a pointer to one of the manager's members, so that a single helper can store each toggle
// in its own field.
struct ToggleRow {
    engine::Toggle* PlaySceneMenuManager::*field;
    const char* name;
    const char* label;
};

constexpr float kRowHeight = 84, kRowPitch = 100;
constexpr float kLeftColumn = 40, kRightColumn = 660;  // each: a label, then the controls
constexpr float kLabelWidth = 180;

// One row of toggles that form a group; each change applies the row's setting.
void ToggleGroupRow(PlayContext& p, engine::GameObject* parent, const char* title, float y,
                    std::initializer_list<ToggleRow> toggles, void (PlaySceneMenuManager::*apply)()) {
    engine::Engine& e = p.engine;
    ui::MakeText(e, std::string(title) + "Label", parent, {kLeftColumn, y, kLabelWidth, kRowHeight}, title, 26,
                 engine::TextAlign::Left, ui::palette::Muted);
    auto* group = e.CreateObject(std::string(title) + "Group", parent)->AddComponent<engine::ToggleGroup>();
    PlaySceneMenuManager* m = p.menu;
    // One choice of thumb-sized segments, a thumb's gap apart.
    float x = kLeftColumn + kLabelWidth;
    for (const ToggleRow& row : toggles) {
        engine::Toggle* t = ui::MakeToggle(e, row.name, parent, {x, y, 128, kRowHeight}, row.label, group);
        t->segment = true;
        // Every change, also the one turning the old choice off: the handler reads the
        // whole group, so the last call sees the final state.
        t->onValueChanged = [m, apply](bool) { (m->*apply)(); };
        m->*row.field = t;
        x += 128 + 16;
    }
}

engine::Slider* VolumeSlider(PlayContext& p, engine::GameObject* parent, const char* name, const char* label, float y,
                             void (PlaySceneMenuManager::*apply)(engine::Slider&)) {
    ui::MakeText(p.engine, std::string(name) + "Label", parent, {kRightColumn, y, kLabelWidth, kRowHeight}, label, 26,
                 engine::TextAlign::Left, ui::palette::Muted);
    // Drawn thin; a press counts a thumb's height round it (the pointer router grows it).
    engine::Slider* s = ui::MakeSlider(p.engine, name, parent,
                                       {kRightColumn + kLabelWidth, y + kRowHeight / 2 - 15, 400, 30}, -80, 0);
    PlaySceneMenuManager* m = p.menu;
    s->onValueChanged = [m, apply](engine::Slider& slider) { (m->*apply)(slider); };
    return s;
}
// The phone's buzz on hard hits and the game over: on or off, kept in the settings
// store, not the save (it belongs to the device, not to the player's progress).
void VibrationRow(PlayContext& p, engine::GameObject* parent, float y) {
    engine::Engine& e = p.engine;
    ui::MakeText(e, "vibrationLabel", parent, {kRightColumn, y, kLabelWidth, kRowHeight}, "VIBRATION", 26,
                 engine::TextAlign::Left, ui::palette::Muted);
    auto* group = e.CreateObject("vibrationGroup", parent)->AddComponent<engine::ToggleGroup>();
    const bool on = platform::Device::VibrationOn();
    PlaySceneMenuManager* m = p.menu;
    float x = kRightColumn + kLabelWidth;
    for (bool choice : {true, false}) {
        engine::Toggle* t = ui::MakeToggle(e, choice ? "vibration_on" : "vibration_off", parent,
                                           {x, y, 128, kRowHeight}, choice ? "ON" : "OFF", group);
        t->segment = true;
        t->SetIsOnWithoutNotify(choice == on);
        t->onValueChanged = [m, choice](bool isOn) {
            if (!isOn) return;
            m->Button_Sound_Click();
            platform::Device::SetVibrationOn(choice);
        };
        x += 128 + 16;
    }
}
}  // namespace

void BuildPauseMenu(PlayContext& p) {
    engine::Engine& e = p.engine;
    engine::GameObject* panel = ui::MakePanel(e, "canvasPauseMenu", p.canvas, false);
    p.menu->canvasPauseMenu = panel;
    ui::MakeImage(e, "Backdrop", panel, {0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, ui::palette::Backdrop);
    ui::MakeText(e, "Title", panel, {440, 40, 400, 70}, "PAUSED", 56, engine::TextAlign::Center, ui::palette::Accent);
    ui::MakeImage(e, "CoinIcon", panel, {1040, 40, 40, 40}, ui::palette::Gold, "coin");
    auto* check = panel->AddComponent<PlayPauseMenuCheckValues>();
    check->moneyText = ui::MakeText(e, "PauseMoney", panel, {1090, 36, 170, 48}, "0", 32, engine::TextAlign::Left,
                                    ui::palette::Gold);
    check->moneyText->countsUp = true;

    constexpr float kTop = 130;
    ToggleGroupRow(p, panel, "SPEED", kTop,
                   {{&PlaySceneMenuManager::unit_kmh, "unit_kmh", "KM/H"},
                    {&PlaySceneMenuManager::unit_mph, "unit_mph", "MPH"}},
                   &PlaySceneMenuManager::ApplySetting_Unit);
    ToggleGroupRow(p, panel, "GEARBOX", kTop + kRowPitch,
                   {{&PlaySceneMenuManager::gShifting_auto, "gShifting_auto", "AUTO"},
                    {&PlaySceneMenuManager::gShifting_manual, "gShifting_manual", "MANUAL"}},
                   &PlaySceneMenuManager::ApplySetting_GType);
    ToggleGroupRow(p, panel, "CONTROLS", kTop + 2 * kRowPitch,
                   {{&PlaySceneMenuManager::cType_sw, "cType_sw", "WHEEL"},
                    {&PlaySceneMenuManager::cType_arrow, "cType_arrow", "ARROWS"},
                    {&PlaySceneMenuManager::cType_tilt, "cType_tilt", "TILT"}},
                   &PlaySceneMenuManager::ApplySetting_ControlType);
    p.menu->effectVolume =
        VolumeSlider(p, panel, "effectVolume", "EFFECTS", kTop, &PlaySceneMenuManager::ApplySetting_SfxVolume);
    p.menu->musicVolume =
        VolumeSlider(p, panel, "musicVolume", "MUSIC", kTop + kRowPitch, &PlaySceneMenuManager::ApplySetting_MusicVolume);
    if (platform::Device::CanVibrate()) VibrationRow(p, panel, kTop + 2 * kRowPitch);

    const float buttons = kTop + 3 * kRowPitch + 30;
    p.Button("Button_Resume", panel, {380, buttons, 240, kRowHeight}, "RESUME", &PlaySceneMenuManager::Close_PauseMenu,
             ui::palette::Go);
    p.Button("Button_MainMenu", panel, {660, buttons, 240, kRowHeight}, "GARAGE", &PlaySceneMenuManager::OpenMainMenu);
}

}  // namespace fuelrun::play_scene
