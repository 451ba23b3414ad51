// The drive panel: the mode (free ride, traffic, police chase) and, for a free ride,
// the handling preset.
#include "scenes/garage/garage_builders.h"
#include "scenes/ui_builder.h"

namespace fuelrun::garage_scene {
namespace {
using engine::TextAlign;
using M = MainMenuManager;
namespace pal = ui::palette;

struct Choice {
    const char* name;
    const char* label;
    const char* about;
    void (M::*handler)();
};
}  // namespace

void BuildDrivePanel(GarageContext& g) {
    engine::Engine& e = g.engine;
    M* menu = g.menu;
    engine::GameObject* drive = ui::MakePanel(e, "panelDrive", g.canvas, false);
    ui::MakeImage(e, "panelDrive_Dim", drive, {0, 0, 1280, 720}, pal::Dim, {});
    ui::Anchor(g.Button("Button_Drive_Back", drive, {24, 20, 160, 84}, "BACK", &M::Button_Drive_Back), engine::kTopLeft);

    engine::GameObject* modes = ui::MakePanel(e, "panelGameMode", drive);
    ui::MakeText(e, "panelGameMode_Title", modes, {340, 60, 600, 64}, "CHOOSE A MODE", 42, TextAlign::Center,
                 pal::Accent);
    const Choice modeChoices[] = {
        {"Button_Drive_Free_Open", "FREE RIDE", "Drive the city your way", &M::Button_Drive_Free_Open},
        {"Button_Drive_Traffic", "TRAFFIC", "Weave through busy roads", &M::Button_Drive_Traffic},
        {"Button_Drive_Chasing", "POLICE CHASE", "Grab fuel, outrun the police", &M::Button_Drive_Chasing},
    };
    float x = 140;
    for (const Choice& c : modeChoices) {
        g.Button(c.name, modes, {x, 190, 300, 280}, c.label, c.handler, pal::Button, 34);
        ui::MakeText(e, std::string(c.name) + "_About", modes, {x, 484, 300, 60}, c.about, 22, TextAlign::Center,
                     pal::Muted);
        x += 350;
    }

    engine::GameObject* presets = ui::MakePanel(e, "panelBehaviour", drive, false);
    ui::MakeText(e, "panelBehaviour_Title", presets, {340, 60, 600, 64}, "CHOOSE HANDLING", 42, TextAlign::Center,
                 pal::Accent);
    const Choice presetChoices[] = {
        {"Button_Drive_Free_Simulator", "SIMULATOR", "", &M::Button_Drive_Free_Simulator},
        {"Button_Drive_Free_Racing", "RACING", "", &M::Button_Drive_Free_Racing},
        {"Button_Drive_Free_Arcade", "SEMI-ARCADE", "", &M::Button_Drive_Free_Arcade},
        {"Button_Drive_Free_Drift", "DRIFT", "", &M::Button_Drive_Free_Drift},
        {"Button_Drive_Free_Fun", "FUN", "", &M::Button_Drive_Free_Fun},
        {"Button_Drive_Free", "AS LAST TIME", "", &M::Button_Drive_Free},
    };
    for (int i = 0; i < 6; ++i) {
        engine::UiRect r{170.0f + (i % 3) * 320, 180.0f + (i / 3) * 180, 300, 150};
        g.Button(presetChoices[i].name, presets, r, presetChoices[i].label, presetChoices[i].handler,
                 i == 5 ? pal::Go : pal::Button, 32);
    }

    menu->panelDrive = drive;
    menu->panelGameMode = modes;
    menu->panelBehaviour = presets;
}

}  // namespace fuelrun::garage_scene
