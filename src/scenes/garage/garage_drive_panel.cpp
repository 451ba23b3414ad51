// The drive panel: the mode (free ride, traffic, police chase) and, for a free ride,
// the handling preset.
#include <algorithm>

#include "garage/garage_looks.h"
#include "platform/vehicle/vehicle_settings.h"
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
    const char* picture;
};

// A preset's small graph: how much the tyres grip, how much the car helps itself stay
// straight, and how readily the rear slides, each from the preset's own numbers.
struct HandlingBars {
    float grip, help, slide;
};
HandlingBars BarsFor(platform::HandlingPreset preset) {
    const platform::HandlingProfile& h = platform::HandlingFor(preset);
    return {std::clamp(h.rearGrip / 2.6f, 0.05f, 1.0f), std::clamp(h.stabilityAssist, 0.05f, 1.0f),
            std::clamp((h.frontGrip - h.rearGrip) / 0.8f + (1 - h.stabilityAssist) * 0.2f, 0.05f, 1.0f)};
}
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
        {"Button_Drive_Free_Open", "FREE RIDE", "Drive the city your way", &M::Button_Drive_Free_Open, "mode_free"},
        {"Button_Drive_Traffic", "TRAFFIC", "Weave through busy roads", &M::Button_Drive_Traffic, "mode_traffic"},
        {"Button_Drive_Chasing", "POLICE CHASE", "Grab fuel, outrun the police", &M::Button_Drive_Chasing,
         "mode_chase"},
    };
    float x = 140;
    for (const Choice& c : modeChoices) {
        // The picture above the name, both on the button.
        engine::Button* b = g.Button(c.name, modes, {x, 190, 300, 280}, "", c.handler, pal::Button, 34);
        ui::MakeImage(e, std::string(c.name) + "_Picture", &b->gameObject(), {x + 12, 202, 276, 190},
                      engine::Color::White(), c.picture)
            ->roundCorners = false;
        ui::MakeText(e, std::string(c.name) + "_Label", &b->gameObject(), {x, 400, 300, 60}, c.label, 34);
        ui::MakeText(e, std::string(c.name) + "_About", modes, {x, 484, 300, 60}, c.about, 22, TextAlign::Center,
                     pal::Muted);
        x += 350;
    }

    engine::GameObject* presets = ui::MakePanel(e, "panelBehaviour", drive, false);
    ui::MakeText(e, "panelBehaviour_Title", presets, {340, 60, 600, 64}, "CHOOSE HANDLING", 42, TextAlign::Center,
                 pal::Accent);
    const Choice presetChoices[] = {
        {"Button_Drive_Free_Simulator", "SIMULATOR", "True grip, no help at all", &M::Button_Drive_Free_Simulator,
         nullptr},
        {"Button_Drive_Free_Racing", "RACING", "Most grip, calm and quick", &M::Button_Drive_Free_Racing, nullptr},
        {"Button_Drive_Free_Arcade", "SEMI-ARCADE", "Forgiving: keeps you straight", &M::Button_Drive_Free_Arcade,
         nullptr},
        {"Button_Drive_Free_Drift", "DRIFT", "The rear lets go: slide it", &M::Button_Drive_Free_Drift, nullptr},
        {"Button_Drive_Free_Fun", "FUN", "Sticks and turns on a coin", &M::Button_Drive_Free_Fun, nullptr},
        {"Button_Drive_Free", "AS LAST TIME", "The handling you drove last", &M::Button_Drive_Free, nullptr},
    };
    for (int i = 0; i < 6; ++i) {
        const Choice& c = presetChoices[i];
        engine::UiRect r{170.0f + (i % 3) * 320, 180.0f + (i / 3) * 180, 300, 150};
        engine::Button* b = g.Button(c.name, presets, r, "", c.handler, i == 5 ? pal::Go : pal::Button, 32);
        engine::GameObject* on = &b->gameObject();
        const std::string name = c.name;
        ui::MakeText(e, name + "_Label", on, {r.x, r.y + 6, r.width, 40}, c.label, 28);
        engine::Text* about = ui::MakeText(e, name + "_About", on, {r.x + 8, r.y + 44, r.width - 16, 26}, c.about,
                                           17, TextAlign::Center, engine::Color::Rgb(210, 214, 222));
        if (i == 5) {  // the last preset may be any of them: its name rather than a graph
            presets->AddComponent<LastHandlingLine>()->line = about;
            continue;
        }
        const HandlingBars bars = BarsFor(static_cast<platform::HandlingPreset>(i));
        const struct {
            const char* label;
            float share;
        } rows[] = {{"GRIP", bars.grip}, {"HELP", bars.help}, {"SLIDE", bars.slide}};
        for (int k = 0; k < 3; ++k) {
            const float y = r.y + 76 + k * 22;
            const std::string row = name + "_" + rows[k].label;
            ui::MakeText(e, row, on, {r.x + 20, y, 70, 20}, rows[k].label, 14, TextAlign::Left, pal::Muted);
            ui::MakeImage(e, row + "_Back", on, {r.x + 92, y + 6, 188, 8}, engine::Color::Rgb(20, 22, 28, 0.9f));
            engine::Image* fill =
                ui::MakeImage(e, row + "_Bar", on, {r.x + 92, y + 6, 188, 8}, engine::Color::Rgb(255, 190, 40));
            fill->fillAmount = rows[k].share;
        }
    }

    menu->panelDrive = drive;
    menu->panelGameMode = modes;
    menu->panelBehaviour = presets;
}

}  // namespace fuelrun::garage_scene
