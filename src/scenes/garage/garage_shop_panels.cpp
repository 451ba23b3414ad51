// The upgrade shop and the paint shop.
#include "garage/car_stats_readout.h"
#include "garage/car_table.h"
#include "garage/garage_looks.h"
#include "garage/paint_colors.h"
#include "garage/price_tag.h"
#include "garage/purchase_celebration.h"
#include "garage/purchase_confirmation.h"
#include "garage/upgrade_menu_panel.h"
#include "garage/upgrade_row_looks.h"
#include "scenes/garage/garage_builders.h"
#include "scenes/ui_builder.h"

namespace fuelrun::garage_scene {
namespace {
using engine::TextAlign;
using M = MainMenuManager;
using U = UpgradeMenu;
namespace pal = ui::palette;

// Everything that differs between two rows of the shop. The U::* members are pointers to
// UpgradeMenu fields: the builder writes the new widgets through them, and the buy button later
// uses the method and price of its own row.
struct UpgradeRow {
    const char* label;
    const char* starPrefix;  // "star_topSpeed" gives star_topSpeed_1..3; one star for an extra
    // The second entry decides the kind of row: when it is null, the row is treated as an extra
    // with a single star.
    std::array<engine::GameObject* U::*, 3> stars;  // unused entries are null
    engine::Text* U::*text;
    const char* textName;
    engine::Button* U::*button;
    const char* buttonName;
    void (U::*buy)();
    std::int32_t U::*price;  // what the buy button charges, as last shown
};

// The order here is the order on screen. Rows are 74 high from y 190, so the sixth starts at 560
// and its slot ends at 634, inside the backdrop that ends at 648. A seventh row needs a taller
// panel.
const UpgradeRow kRows[] = {
    {"TOP SPEED", "star_topSpeed", {&U::star_topSpeed_1, &U::star_topSpeed_2, &U::star_topSpeed_3},
     &U::text_TopSpeed_Value, "text_TopSpeed_Value", &U::button_TopSpeed_Upgrade, "Button_Upgrade_TopSpeed",
     &U::Button_Upgrade_TopSpeed, &U::upgrade_Value_speed},
    {"ACCELERATION", "star_acc", {&U::star_acc_1, &U::star_acc_2, &U::star_acc_3}, &U::text_Acc_Value,
     "text_Acc_Value", &U::button_Acc_Upgrade, "Button_Upgrade_Acc", &U::Button_Upgrade_Acc, &U::upgrade_Value_acc},
    {"HANDLING", "star_handling", {&U::star_handling_1, &U::star_handling_2, &U::star_handling_3},
     &U::text_Handling_Value, "text_Handling_Value", &U::button_Handling_Upgrade, "Button_Upgrade_Handling",
     &U::Button_Upgrade_Handling, &U::upgrade_Value_handling},
    {"FUEL", "star_fuel", {&U::star_fuel_1, &U::star_fuel_2, &U::star_fuel_3}, &U::text_Fuel_Value,
     "text_Fuel_Value", &U::button_Fuel_Upgrade, "Button_Upgrade_Fuel", &U::Button_Upgrade_Fuel, &U::upgrade_Value_fuel},
    {"TURBO", "star_turbo_all", {&U::star_turbo_all, nullptr, nullptr}, &U::text_Turbo_Value, "text_Turbo_Value",
     &U::button_Turbo_Upgrade, "Button_Upgrade_Turbo", &U::Button_Upgrade_Turbo, &U::upgrade_Value_turbo},
    {"NITRO", "star_nitro_all", {&U::star_nitro_all, nullptr, nullptr}, &U::text_Nitro_Value, "text_Nitro_Value",
     &U::button_Nitro_Upgrade, "Button_Upgrade_Nitro", &U::Button_Upgrade_Nitro, &U::upgrade_Value_nitro},
};
}  // namespace

void BuildUpgradePanel(GarageContext& g) {
    engine::Engine& e = g.engine;
    U* shop = g.shop;
    // On the right, leaving the middle of the screen to the car (the camera moves it
    // there while the shop is open) and the left to the stats. The rows fill the panel's
    // height, each as tall as a fingertip; the title and the way back sit top left,
    // where the main screen's small buttons were.
    engine::GameObject* panel = ui::MakePanel(e, "panelUpgradeCar", g.canvas, false);
    ui::Anchor(ui::MakeImage(e, "panelUpgradeCar_Background", panel, {676, 108, 580, 546}, pal::Backdrop),
               engine::kTopRight);
    panel->AddComponent<UpgradeMenuPanel>();
    engine::GameObject* heading = ui::Anchor(ui::MakePanel(e, "panelUpgradeCar_Heading", panel), engine::kTopLeft);
    g.Button("Button_PanelUpgrage_Back", heading, {24, 20, 160, 84}, "BACK", &M::Button_PanelUpgrage_Back);
    ui::MakeImage(e, "panelUpgradeCar_TitleBack", heading, {198, 20, 260, 84}, pal::Backdrop);
    ui::MakeText(e, "panelUpgradeCar_Title", heading, {210, 30, 240, 64}, "UPGRADES", 36, TextAlign::Left,
                 pal::Accent);
    engine::GameObject* rows = ui::Anchor(ui::MakePanel(e, "panelUpgradeCar_Rows", panel), engine::kTopRight);
    auto* looks = panel->AddComponent<UpgradeRowLooks>();
    PurchaseConfirmation* confirm = g.confirm;
    PurchaseCelebration* celebrate = g.celebrate;
    float y = 112;
    int rowIndex = 0;
    for (const UpgradeRow& row : kRows) {
        const int r = rowIndex++;
        const bool single = !row.stars[1];
        ui::MakeText(e, std::string(row.textName) + "_Label", rows, {692, y + 6, 150, 30}, row.label, 20,
                     TextAlign::Left);
        looks->gains[r] = ui::MakeText(e, std::string(row.textName) + "_Next", rows, {692, y + 42, 150, 26}, "", 18,
                                       TextAlign::Left, CarStatsReadout::kBetter);
        for (int m = 0; m < 3; ++m) {
            engine::UiRect at{842.0f + m * 40, y + 8, 34, 34};
            ui::MakeImage(e, std::string(row.starPrefix) + "_Slot" + std::to_string(m + 1), rows, at,
                          engine::Color::White(), "star_empty");
            if (!row.stars[m]) continue;
            std::string name = single ? row.starPrefix : std::string(row.starPrefix) + "_" + std::to_string(m + 1);
            engine::Image* star = ui::MakeImage(e, name, rows, at, engine::Color::White(), "star");
            star->gameObject().SetActive(false);  // shown by the shop for the levels bought
            shop->*row.stars[m] = &star->gameObject();
            if (single) break;
        }
        if (!single) {
            // The stat now, and lighter behind it how far the next level takes it.
            const std::string bar = std::string(row.textName) + "_Bar";
            ui::MakeImage(e, bar + "Back", rows, {842, y + 54, 116, 10}, engine::Color::Rgb(60, 62, 70, 0.9f));
            looks->barNext[r] = ui::MakeImage(e, bar + "Next", rows, {842, y + 54, 116, 10},
                                              engine::Color::Rgb(110, 220, 120, 0.55f));
            looks->barNow[r] = ui::MakeImage(e, bar, rows, {842, y + 54, 116, 10}, engine::Color::Rgb(255, 190, 40));
            for (engine::Image* b : {looks->barNext[r], looks->barNow[r]}) b->roundCorners = false;
        }
        looks->coins[r] = ui::MakeImage(e, std::string(row.textName) + "_Coin", rows, {966, y + 14, 26, 26},
                                        engine::Color::White(), "coin");
        shop->*row.text = ui::MakeText(e, row.textName, rows, {998, y + 8, 104, 38}, "", 24, TextAlign::Left);
        looks->prices[r] = shop->*row.text;
        engine::Text* missing = ui::MakeText(e, std::string(row.textName) + "_Missing", rows, {962, y + 48, 142, 22},
                                             "", 15, TextAlign::Left, pal::Short);
        void (U::*buy)() = row.buy;
        std::int32_t U::*price = row.price;
        const std::string label = row.label;
        engine::Button* button = g.Button(row.buttonName, rows, {1110, y, 130, 77}, "BUY",
                                          [shop, buy, price, r, label, confirm, celebrate] {
            auto selected = CarColorManager::SelectedCar();
            const std::string gain = selected ? UpgradeRowLooks::NextGain(*selected->car, *selected->player, r) : "";
            const std::string what = gain.empty() ? label : label + " " + gain;
            auto purchase = [shop, buy] { (shop->*buy)(); };
            auto bought = [celebrate, what, r] {
                if (celebrate) celebrate->Celebrate(what, r < kStatCount ? r : -1);
            };
            if (confirm) confirm->Request(what, shop->*price, purchase, bought);
            else purchase();
        }, pal::Go, 26);
        shop->*row.button = button;
        auto* tag = button->gameObject().AddComponent<PriceTag>();
        tag->button = button;
        tag->missing = missing;
        // A full row charges nothing: its button is off and shows no shortfall.
        tag->price = [shop, button, price]() -> std::optional<std::int32_t> {
            if (!button->interactable) return std::nullopt;
            return shop->*price;
        };
        // A 77-unit row (a fingertip on a phone held sideways) and a gap: six rows fit
        // between the money and the banner only 9 units apart.
        y += 86;
    }
    g.menu->panelUpgradeCar = panel;
}

void BuildPaintPanel(GarageContext& g) {
    engine::Engine& e = g.engine;
    CarColorManager* paint = g.paint;
    engine::GameObject* panel = ui::MakePanel(e, "panelColorChange", g.canvas, false);
    engine::GameObject* heading = ui::Anchor(ui::MakePanel(e, "panelColorChange_Heading", panel), engine::kTopLeft);
    auto* marks = panel->AddComponent<PaintShopMarks>();
    engine::GameObject* strip = ui::Anchor(ui::MakePanel(e, "panelColorChange_Strip", panel), engine::kBottom);
    // On a backdrop of its own: the showroom behind can be bright.
    ui::MakeImage(e, "panelColorChange_HeadingBack", heading, {24, 20, 520, 116}, pal::Backdrop);
    ui::MakeText(e, "panelColorChange_Title", heading, {44, 26, 480, 60}, "PAINT SHOP", 40, TextAlign::Left, pal::Accent);
    ui::MakeText(e, "panelColorChange_Price", heading, {44, 86, 480, 40},
                 "Try any colour; a new one costs " + std::to_string(CarColorManager::kPaintPrice), 24,
                 TextAlign::Left, pal::Muted);
    // Above the main screen's footer strip, which stays up under the paint shop: together
    // they make one band.
    ui::MakeImage(e, "panelColorChange_Background", strip, {0, 446, 1280, 70}, pal::Backdrop, {});
    // The ring round the previewed colour lies under the swatches, the tag over the
    // bought one above them.
    marks->previewRing = ui::MakeImage(e, "PaintPreviewRing", strip, {0, 482, 112, 142}, engine::Color::White());
    marks->currentTag = ui::MakePanel(e, "PaintCurrentTag", strip);
    ui::MakeImage(e, "PaintCurrentTag_Back", marks->currentTag, {24, 454, 100, 24}, pal::Accent);
    ui::MakeText(e, "PaintCurrentTag_Text", marks->currentTag, {24, 454, 100, 24}, "CURRENT", 15, TextAlign::Center,
                 engine::Color::Black());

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
        engine::Button* swatch = g.Button(handlerNames[c], strip, {24.0f + c * 113, 488, 98, 130}, label,
                                          [paint, preview] { (paint->*preview)(); }, colour.color, 18);
        marks->swatches[c] = swatch;
        // Dark writing on the light paints.
        float light = colour.color.r * 0.3f + colour.color.g * 0.59f + colour.color.b * 0.11f;
        swatch->labelColor = light > 0.6f ? engine::Color::Black() : engine::Color::White();
    }
    // APPLY: its price, or what is missing, written on it.
    PurchaseCelebration* celebrate = g.celebrate;
    engine::Button* apply = g.Button("Apply_Color", strip, {928, 488, 182, 130}, "", [paint, celebrate] {
        std::string colour = paint->currentColor;
        for (char& ch : colour) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        PurchaseConfirmation::BuyNow([paint] { paint->Apply_Color(); }, [celebrate, colour] {
            if (celebrate) celebrate->Celebrate("PAINTED " + colour);
        });
    }, pal::Go, 26);
    ui::MakeText(e, "Apply_Color_Label", &apply->gameObject(), {928, 494, 182, 52}, "APPLY", 40, TextAlign::Center);
    ui::MakeText(e, "Apply_Color_Price", &apply->gameObject(), {928, 544, 182, 34},
                 std::to_string(CarColorManager::kPaintPrice), 26, TextAlign::Center);
    auto* tag = apply->gameObject().AddComponent<PriceTag>();
    tag->button = apply;
    tag->missing = ui::MakeText(e, "Apply_Color_Missing", &apply->gameObject(), {928, 580, 182, 30}, "", 17,
                                TextAlign::Center, pal::Short);
    // The colour the car already wears is not sold again: APPLY then charges nothing.
    tag->price = [paint]() -> std::optional<std::int32_t> {
        auto selected = CarColorManager::SelectedCar();
        if (selected && selected->player->*selected->car->color == paint->currentColor) return std::nullopt;
        return CarColorManager::kPaintPrice;
    };
    g.Button("Back_Color", strip, {1125, 488, 131, 130}, "BACK", [paint] { paint->Back_Color(); });
    g.menu->panelColorChange = panel;
}

}  // namespace fuelrun::garage_scene
