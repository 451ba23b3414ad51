// The upgrade shop and the paint shop.
#include "garage/paint_colors.h"
#include "garage/upgrade_menu_panel.h"
#include "scenes/garage/garage_builders.h"
#include "scenes/ui_builder.h"

namespace fuelrun::garage_scene {
namespace {
using engine::TextAlign;
using M = MainMenuManager;
using U = UpgradeMenu;
namespace pal = ui::palette;

struct UpgradeRow {
    const char* label;
    const char* starPrefix;  // "star_topSpeed" gives star_topSpeed_1..3; one star for an extra
    std::array<engine::GameObject* U::*, 3> stars;  // unused entries are null
    engine::Text* U::*text;
    const char* textName;
    engine::Button* U::*button;
    const char* buttonName;
    void (U::*buy)();
};

const UpgradeRow kRows[] = {
    {"TOP SPEED", "star_topSpeed", {&U::star_topSpeed_1, &U::star_topSpeed_2, &U::star_topSpeed_3},
     &U::text_TopSpeed_Value, "text_TopSpeed_Value", &U::button_TopSpeed_Upgrade, "Button_Upgrade_TopSpeed",
     &U::Button_Upgrade_TopSpeed},
    {"ACCELERATION", "star_acc", {&U::star_acc_1, &U::star_acc_2, &U::star_acc_3}, &U::text_Acc_Value,
     "text_Acc_Value", &U::button_Acc_Upgrade, "Button_Upgrade_Acc", &U::Button_Upgrade_Acc},
    {"HANDLING", "star_handling", {&U::star_handling_1, &U::star_handling_2, &U::star_handling_3},
     &U::text_Handling_Value, "text_Handling_Value", &U::button_Handling_Upgrade, "Button_Upgrade_Handling",
     &U::Button_Upgrade_Handling},
    {"FUEL", "star_fuel", {&U::star_fuel_1, &U::star_fuel_2, &U::star_fuel_3}, &U::text_Fuel_Value,
     "text_Fuel_Value", &U::button_Fuel_Upgrade, "Button_Upgrade_Fuel", &U::Button_Upgrade_Fuel},
    {"TURBO", "star_turbo_all", {&U::star_turbo_all, nullptr, nullptr}, &U::text_Turbo_Value, "text_Turbo_Value",
     &U::button_Turbo_Upgrade, "Button_Upgrade_Turbo", &U::Button_Upgrade_Turbo},
    {"NITRO", "star_nitro_all", {&U::star_nitro_all, nullptr, nullptr}, &U::text_Nitro_Value, "text_Nitro_Value",
     &U::button_Nitro_Upgrade, "Button_Upgrade_Nitro", &U::Button_Upgrade_Nitro},
};
}  // namespace

void BuildUpgradePanel(GarageContext& g) {
    engine::Engine& e = g.engine;
    U* shop = g.shop;
    engine::GameObject* panel =
        g.Panel("panelUpgradeCar", {520, 112, 736, 536}, "UPGRADES", {544, 124, 400, 56}, TextAlign::Left, 38);
    panel->AddComponent<UpgradeMenuPanel>();
    ui::Anchor(panel, engine::kTopRight);
    g.Button("Button_PanelUpgrage_Back", panel, {1080, 122, 160, 64}, "BACK", &M::Button_PanelUpgrage_Back);

    float y = 184;
    for (const UpgradeRow& row : kRows) {
        ui::MakeText(e, std::string(row.textName) + "_Label", panel, {544, y, 210, 72}, row.label, 24,
                     TextAlign::Left);
        bool single = !row.stars[1];
        for (int m = 0; m < 3; ++m) {
            ui::MakeImage(e, std::string(row.starPrefix) + "_Slot" + std::to_string(m + 1), panel,
                          {760.0f + m * 52, y + 12, 48, 48}, engine::Color::White(), "star_empty");
            if (!row.stars[m]) continue;
            std::string name = single ? row.starPrefix : std::string(row.starPrefix) + "_" + std::to_string(m + 1);
            engine::Image* star =
                ui::MakeImage(e, name, panel, {760.0f + m * 52, y + 12, 48, 48}, engine::Color::White(), "star");
            star->gameObject().SetActive(false);  // shown by the shop for the levels bought
            shop->*row.stars[m] = &star->gameObject();
            if (single) break;
        }
        ui::MakeImage(e, std::string(row.textName) + "_Coin", panel, {920, y + 18, 36, 36}, engine::Color::White(), "coin");
        shop->*row.text = ui::MakeText(e, row.textName, panel, {962, y, 130, 72}, "", 28, TextAlign::Left);
        void (U::*buy)() = row.buy;
        shop->*row.button = g.Button(row.buttonName, panel, {1100, y + 4, 140, 64}, "BUY", [shop, buy] {
            (shop->*buy)();
        }, pal::Go);
        y += 76;
    }
    g.menu->panelUpgradeCar = panel;
}

void BuildPaintPanel(GarageContext& g) {
    engine::Engine& e = g.engine;
    CarColorManager* paint = g.paint;
    engine::GameObject* panel = ui::MakePanel(e, "panelColorChange", g.canvas, false);
    engine::GameObject* heading = ui::Anchor(ui::MakePanel(e, "panelColorChange_Heading", panel), engine::kTopLeft);
    engine::GameObject* strip = ui::Anchor(ui::MakePanel(e, "panelColorChange_Strip", panel), engine::kBottom);
    ui::MakeText(e, "panelColorChange_Title", heading, {24, 24, 600, 60}, "PAINT SHOP", 40, TextAlign::Left, pal::Accent);
    ui::MakeText(e, "panelColorChange_Price", heading, {24, 84, 600, 40},
                 "Try any colour; a new one costs " + std::to_string(CarColorManager::kPaintPrice), 24,
                 TextAlign::Left, pal::Muted);
    ui::MakeImage(e, "panelColorChange_Background", strip, {0, 520, 1280, kBannerTop - 520}, pal::Backdrop, {});

    using Preview = void (CarColorManager::*)();
    const Preview previews[kPaintColorCount] = {
        &CarColorManager::ChangeColor_Black,  &CarColorManager::ChangeColor_White,
        &CarColorManager::ChangeColor_Blue,   &CarColorManager::ChangeColor_Green,
        &CarColorManager::ChangeColor_Red,    &CarColorManager::ChangeColor_Yellow,
        &CarColorManager::ChangeColor_Purple, &CarColorManager::ChangeColor_Chrome,
    };
    const char* const handlerNames[kPaintColorCount] = {
        "ChangeColor_Black", "ChangeColor_White", "ChangeColor_Blue",   "ChangeColor_Green",
        "ChangeColor_Red",   "ChangeColor_Yellow", "ChangeColor_Purple", "ChangeColor_Chrome",
    };
    for (int c = 0; c < kPaintColorCount; ++c) {
        const PaintColor& colour = PaintColors()[c];
        std::string label = colour.name;
        for (char& ch : label) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        Preview preview = previews[c];
        engine::Button* swatch = g.Button(handlerNames[c], strip, {24.0f + c * 112, 530, 100, 116}, label,
                                          [paint, preview] { (paint->*preview)(); }, colour.color, 18);
        // Dark writing on the light paints.
        float light = colour.color.r * 0.3f + colour.color.g * 0.59f + colour.color.b * 0.11f;
        swatch->labelColor = light > 0.6f ? engine::Color::Black() : engine::Color::White();
    }
    g.Button("Apply_Color", strip, {928, 530, 196, 116}, "APPLY " + std::to_string(CarColorManager::kPaintPrice),
             [paint] { paint->Apply_Color(); }, pal::Go, 26);
    g.Button("Back_Color", strip, {1136, 530, 124, 116}, "BACK", [paint] { paint->Back_Color(); });
    g.menu->panelColorChange = panel;
}

}  // namespace fuelrun::garage_scene
