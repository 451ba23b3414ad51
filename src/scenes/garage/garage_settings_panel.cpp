// The garage's settings panel: graphics quality, music and effects levels, and the
// links to the game's pages.
#include "shell/panel_settings_check_values.h"
#include "scenes/garage/garage_builders.h"
#include "scenes/ui_builder.h"

namespace fuelrun::garage_scene {
namespace {
using engine::TextAlign;
using M = MainMenuManager;
namespace pal = ui::palette;
}  // namespace

void BuildSettingsPanel(GarageContext& g) {
    engine::Engine& e = g.engine;
    M* menu = g.menu;
    // The backdrop ends at 526 (36 + 490), which keeps it clear of the footer strip starting at
    // 540.
    engine::GameObject* panel =
        g.Panel("panelSettings", {240, 36, 800, 490}, "SETTINGS", {240, 44, 800, 60}, TextAlign::Center, 40);
    panel->AddComponent<PanelSettingsCheckValues>();

    ui::MakeText(e, "graphicsQuality_Label", panel, {280, 116, 210, 64}, "GRAPHICS", 26, TextAlign::Left);
    // The group ties the three toggles into one choice; each is given it when made in the loop
    // below.
    auto* group = e.CreateObject("graphicsQuality", panel)->AddComponent<engine::ToggleGroup>();
    // Pairs a toggle's name and caption with the MainMenuManager field that receives it, so one
    // loop can build all three.
    struct Quality {
        const char* name;
        const char* label;
        engine::Toggle* M::*field;
    };
    const Quality qualities[] = {
        {"toggle_panelSettings_graphicsQuality_low", "LOW", &M::toggle_panelSettings_graphicsQuality_low},
        {"toggle_panelSettings_graphicsQuality_optimum", "OPTIMUM", &M::toggle_panelSettings_graphicsQuality_optimum},
        {"toggle_panelSettings_graphicsQuality_high", "HIGH", &M::toggle_panelSettings_graphicsQuality_high},
    };
    // One segmented choice: three touching segments, the one in force lit.
    float x = 500;
    // Segments are 166 wide and start at 500, 666 and 832. They touch without overlapping and end
    // at 998, nearly in line with the sliders, which end at 1000.
    for (const Quality& q : qualities) {
        engine::Toggle* t = ui::MakeToggle(e, q.name, panel, {x, 116, 166, 64}, q.label, group);
        t->segment = true;
        // Both the toggle turned on and the one turned off report; the handler reads
        // the group as it stands, so the last report decides.
        t->onValueChanged = [menu](bool on) {
            // One change brings two reports, so the click is tied to the toggle turned on; without
            // the test it would sound twice.
            if (on) menu->Button_Sound_Click();
            menu->Button_PanelSettings_SetGraphicsQuality();
        };
        // Each toggle goes to its own field, so the menu can read and set them one by one.
        menu->*q.field = t;
        x += 166;
    }

    // Levels in decibels: -80 is silence, 0 full.
    ui::MakeText(e, "musicVolume_Label", panel, {280, 192, 210, 56}, "MUSIC", 26, TextAlign::Left);
    // The slider is made first and its handler attached on the next line, so creating it cannot
    // call into the menu.
    menu->musicVolume = ui::MakeSlider(e, "musicVolume", panel, {500, 204, 500, 32}, -80, 0);
    menu->musicVolume->onValueChanged = [menu](engine::Slider& s) { menu->ApplySetting_MusicVolume(s); };
    ui::MakeText(e, "effectVolume_Label", panel, {280, 256, 210, 56}, "EFFECTS", 26, TextAlign::Left);
    menu->effectVolume = ui::MakeSlider(e, "effectVolume", panel, {500, 268, 500, 32}, -80, 0);
    // Same shape as the music slider, with its own handler. The handler receives the slider, so
    // the level comes from the control that moved.
    menu->effectVolume->onValueChanged = [menu](engine::Slider& s) { menu->ApplySetting_SfxVolume(s); };

    // Three links of 230 with gaps of 15: 280, 525 and 770. The last ends at 1000, the right edge
    // shared by the sliders and the BACK button.
    g.Button("Button_PanelSettings_ButtonFacebook", panel, {280, 336, 230, 76}, "FACEBOOK",
             &M::Button_PanelSettings_ButtonFacebook, engine::Color::Rgb(59, 89, 152), 24);
    g.Button("Button_PanelSettings_ButtonTwitter", panel, {525, 336, 230, 76}, "TWITTER",
             &M::Button_PanelSettings_ButtonTwitter, engine::Color::Rgb(29, 161, 242), 24);
    g.Button("Button_PanelSettings_ButtonInstagram", panel, {770, 336, 230, 76}, "INSTAGRAM",
             &M::Button_PanelSettings_ButtonInstagram, engine::Color::Rgb(193, 53, 132), 24);
    g.Button("Button_PanelSettings_ButtonPrivacyPolicy", panel, {280, 428, 340, 76}, "PRIVACY POLICY",
             &M::Button_PanelSettings_ButtonPrivacyPolicy, pal::Button, 24);
    g.Button("Button_PanelSettings_Back", panel, {800, 428, 200, 76}, "BACK", &M::Button_PanelSettings_Back);
    // Handed over last, once the toggles and sliders inside it are stored.
    menu->panelSettings = panel;
}

}  // namespace fuelrun::garage_scene
