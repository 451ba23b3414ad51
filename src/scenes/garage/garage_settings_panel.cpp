// The garage's settings panel: graphics quality, music and effects levels, and the
// links to the game's pages.
#include "platform/save_transfer.h"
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
    // Rows a thumb high with a thumb's gap between, on a phone held sideways too.
    constexpr float kRowHeight = 84, kRowPitch = 100, kTop = 112;
    constexpr float kLeft = 280, kControls = 480, kRight = 1000;
    engine::GameObject* panel =
        g.Panel("panelSettings", {240, 36, 800, kTop + 5 * kRowPitch - 36}, "SETTINGS", {240, 44, 800, 60},
                TextAlign::Center, 40);
    panel->AddComponent<PanelSettingsCheckValues>();

    float y = kTop;
    ui::MakeText(e, "graphicsQuality_Label", panel, {kLeft, y, 200, kRowHeight}, "GRAPHICS", 26, TextAlign::Left);
    auto* group = e.CreateObject("graphicsQuality", panel)->AddComponent<engine::ToggleGroup>();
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
    // One segmented choice, the one in force lit; its segments a thumb's gap apart.
    float x = kControls;
    for (const Quality& q : qualities) {
        engine::Toggle* t = ui::MakeToggle(e, q.name, panel, {x, y, 162, kRowHeight}, q.label, group);
        t->segment = true;
        // Both the toggle turned on and the one turned off report; the handler reads
        // the group as it stands, so the last report decides.
        t->onValueChanged = [menu](bool on) {
            if (on) menu->Button_Sound_Click();
            menu->Button_PanelSettings_SetGraphicsQuality();
        };
        menu->*q.field = t;
        x += 162 + 17;
    }

    // Levels in decibels: -80 is silence, 0 full. Drawn thin; a press counts a thumb's
    // height round them (the pointer router grows them).
    y += kRowPitch;
    ui::MakeText(e, "musicVolume_Label", panel, {kLeft, y, 200, kRowHeight}, "MUSIC", 26, TextAlign::Left);
    menu->musicVolume = ui::MakeSlider(e, "musicVolume", panel, {kControls, y + kRowHeight / 2 - 16, kRight - kControls, 32},
                                       -80, 0);
    menu->musicVolume->onValueChanged = [menu](engine::Slider& s) { menu->ApplySetting_MusicVolume(s); };
    y += kRowPitch;
    ui::MakeText(e, "effectVolume_Label", panel, {kLeft, y, 200, kRowHeight}, "EFFECTS", 26, TextAlign::Left);
    menu->effectVolume = ui::MakeSlider(e, "effectVolume", panel,
                                        {kControls, y + kRowHeight / 2 - 16, kRight - kControls, 32}, -80, 0);
    menu->effectVolume->onValueChanged = [menu](engine::Slider& s) { menu->ApplySetting_SfxVolume(s); };

    y += kRowPitch;
    constexpr float kGap = 16, kLinkWidth = (kRight - kLeft - 2 * kGap) / 3;
    g.Button("Button_PanelSettings_ButtonFacebook", panel, {kLeft, y, kLinkWidth, kRowHeight}, "FACEBOOK",
             &M::Button_PanelSettings_ButtonFacebook, engine::Color::Rgb(59, 89, 152), 24);
    g.Button("Button_PanelSettings_ButtonTwitter", panel, {kLeft + kLinkWidth + kGap, y, kLinkWidth, kRowHeight},
             "TWITTER", &M::Button_PanelSettings_ButtonTwitter, engine::Color::Rgb(29, 161, 242), 24);
    g.Button("Button_PanelSettings_ButtonInstagram", panel,
             {kLeft + 2 * (kLinkWidth + kGap), y, kLinkWidth, kRowHeight}, "INSTAGRAM",
             &M::Button_PanelSettings_ButtonInstagram, engine::Color::Rgb(193, 53, 132), 24);
    y += kRowPitch;
    g.Button("Button_PanelSettings_ButtonPrivacyPolicy", panel, {kLeft, y, 200, kRowHeight}, "PRIVACY POLICY",
             &M::Button_PanelSettings_ButtonPrivacyPolicy, pal::Button, 22);
    g.Button("Button_PanelSettings_Back", panel, {kRight - 152, y, 152, kRowHeight}, "BACK",
             &M::Button_PanelSettings_Back);
    // Where the platform can move the save between devices (the browser build).
    if (platform::SaveTransfer::Available()) {
        g.Button("Button_PanelSettings_ExportSave", panel, {kLeft + 200 + kGap, y, 160, kRowHeight}, "EXPORT SAVE",
                 [] { platform::SaveTransfer::Export(); }, pal::Button, 20);
        g.Button("Button_PanelSettings_ImportSave", panel, {kLeft + 360 + 2 * kGap, y, 160, kRowHeight},
                 "IMPORT SAVE", [] { platform::SaveTransfer::Import(); }, pal::Button, 20);
    }
    menu->panelSettings = panel;
}

}  // namespace fuelrun::garage_scene
