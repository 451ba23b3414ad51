// The pause menu: back to the drive or to the garage, the balance, and the settings
// view (units, gearbox, controls, effects and music levels).
#include "drive/play_pause_menu_check_values.h"
#include "drive/play_scene_menu_manager.h"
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

// One row of toggles that form a group; each change applies the row's setting.
void ToggleGroupRow(PlayContext& p, engine::GameObject* parent, const char* title, float y,
                    std::initializer_list<ToggleRow> toggles, void (PlaySceneMenuManager::*apply)()) {
    engine::Engine& e = p.engine;
    // The title also names objects: "SPEED" gives "SPEEDLabel" and "SPEEDGroup", so rewording the
    // label renames both.
    ui::MakeText(e, std::string(title) + "Label", parent, {300, y, 200, 50}, title, 26, engine::TextAlign::Left,
                 ui::palette::Muted);
    auto* group = e.CreateObject(std::string(title) + "Group", parent)->AddComponent<engine::ToggleGroup>();
    PlaySceneMenuManager* m = p.menu;
    // One segmented choice of finger-sized segments.
    float x = 520;
    // Segments run left to right in list order and touch: three of them start at x 520, 670 and
    // 820 and end at 970. Each is 60 high against the label's 50, so y - 5 puts both on the same
    // middle line.
    for (const ToggleRow& row : toggles) {
        engine::Toggle* t = ui::MakeToggle(e, row.name, parent, {x, y - 5, 150, 60}, row.label, group);
        t->segment = true;
        // Every change, also the one turning the old choice off: the handler reads the
        // whole group, so the last call sees the final state.
        t->onValueChanged = [m, apply](bool) { (m->*apply)(); };
        // The dot binds tighter than ->*, so this reads m->*(row.field) and fills the manager's
        // field chosen by the row. The apply method takes no argument and gets no toggle passed to
        // it.
        m->*row.field = t;
        x += 150;
    }
}

engine::Slider* VolumeSlider(PlayContext& p, engine::GameObject* parent, const char* name, const char* label, float y,
                             void (PlaySceneMenuManager::*apply)(engine::Slider&)) {
    ui::MakeText(p.engine, std::string(name) + "Label", parent, {300, y, 200, 50}, label, 26, engine::TextAlign::Left,
                 ui::palette::Muted);
    // The bar is 30 high and sits 10 below y, which centres it on the 50-high label. The apply
    // method receives the slider itself, so it has to work on this -80 to 0 scale.
    engine::Slider* s = ui::MakeSlider(p.engine, name, parent, {520, y + 10, 460, 30}, -80, 0);
    PlaySceneMenuManager* m = p.menu;
    // Attached once MakeSlider has returned, so nothing done while making the slider reaches
    // apply. Manager and method are captured by value, because the parameters are gone by the time
    // the player drags.
    s->onValueChanged = [m, apply](engine::Slider& slider) { (m->*apply)(slider); };
    return s;
}
}  // namespace

// Loads no saved settings: it makes the widgets, leaves their values as made and stores them in
// the manager's fields. The panel starts hidden.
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

    // Rows are 70 apart and the toggles 60 high, which leaves 10 free between one row and the
    // next.
    ToggleGroupRow(p, panel, "SPEED", 150,
                   {{&PlaySceneMenuManager::unit_kmh, "unit_kmh", "KM/H"},
                    {&PlaySceneMenuManager::unit_mph, "unit_mph", "MPH"}},
                   &PlaySceneMenuManager::ApplySetting_Unit);
    ToggleGroupRow(p, panel, "GEARBOX", 220,
                   {{&PlaySceneMenuManager::gShifting_auto, "gShifting_auto", "AUTO"},
                    {&PlaySceneMenuManager::gShifting_manual, "gShifting_manual", "MANUAL"}},
                   &PlaySceneMenuManager::ApplySetting_GType);
    ToggleGroupRow(p, panel, "CONTROLS", 290,
                   {{&PlaySceneMenuManager::cType_sw, "cType_sw", "WHEEL"},
                    {&PlaySceneMenuManager::cType_arrow, "cType_arrow", "ARROWS"},
                    {&PlaySceneMenuManager::cType_tilt, "cType_tilt", "TILT"}},
                   &PlaySceneMenuManager::ApplySetting_ControlType);
    p.menu->effectVolume =
        VolumeSlider(p, panel, "effectVolume", "EFFECTS", 370, &PlaySceneMenuManager::ApplySetting_SfxVolume);
    p.menu->musicVolume =
        VolumeSlider(p, panel, "musicVolume", "MUSIC", 440, &PlaySceneMenuManager::ApplySetting_MusicVolume);

    // The two buttons lie evenly about x 640, the middle of the title: 380 to 620 and 660 to 900.
    p.Button("Button_Resume", panel, {380, 560, 240, 80}, "RESUME", &PlaySceneMenuManager::Close_PauseMenu,
             ui::palette::Go);
    p.Button("Button_MainMenu", panel, {660, 560, 240, 80}, "GARAGE", &PlaySceneMenuManager::OpenMainMenu);
}

}  // namespace fuelrun::play_scene
