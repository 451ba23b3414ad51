#pragma once
// The pieces of the garage scene "MainMenuScene". Each builder fills its part of the
// managers' fields; the scene switches the managers on only once every field is set.
#include <array>
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/ui/widget.h"
#include "garage/car_color_manager.h"
#include "garage/change_car_menu.h"
#include "garage/purchase_celebration.h"
#include "garage/purchase_confirmation.h"
#include "garage/upgrade_menu.h"
#include "shell/main_menu_manager.h"

namespace fuelrun::garage_scene {

// The advert banner's strip runs along the bottom of the screen below this line, so
// nothing else the player touches goes there.
constexpr float kBannerTop = engine::kCanvasHeight - 84;

// The showcase in browsing order: cheapest first.
constexpr std::array<int, 11> kShowcaseOrder = {1, 8, 21, 23, 46, 10, 9, 4, 57, 29, 11};

struct GarageContext {
    engine::Engine& engine;
    engine::GameObject* canvas;
    MainMenuManager* menu;
    ChangeCarMenu* showcase;
    CarColorManager* paint;
    UpgradeMenu* shop;
    PurchaseConfirmation* confirm = nullptr;  // dear purchases ask first
    PurchaseCelebration* celebrate = nullptr;  // every purchase made is celebrated

    // A button named after its handler; every garage button also plays the click.
    engine::Button* Button(const std::string& name, engine::GameObject* parent, engine::UiRect rect,
                           const std::string& label, void (MainMenuManager::*handler)(),
                           engine::Color color = engine::Color::Rgb(40, 44, 52, 0.92f), float fontSize = 28) const;
    engine::Button* Button(const std::string& name, engine::GameObject* parent, engine::UiRect rect,
                           const std::string& label, std::function<void()> action,
                           engine::Color color = engine::Color::Rgb(40, 44, 52, 0.92f), float fontSize = 28) const;
    // A panel on the canvas, hidden until the garage opens it, with its backdrop and title.
    engine::GameObject* Panel(const std::string& name, engine::UiRect backdrop, const std::string& title,
                              engine::UiRect titleRect, engine::TextAlign align, float titleSize) const;
};

// Floor, turntable, walls, lights and the camera with its orbit (menuCam).
void BuildGarageWorld(GarageContext& g);
// The eleven cars on the turntable, each switched off until it is shown.
void BuildShowcase(GarageContext& g);
// Money display, main buttons, car stats and the locked-car view.
void BuildMainPanels(GarageContext& g);
// Not enough money, the purchase question and the advert reward, over everything else.
void BuildMessagePanels(GarageContext& g);
void BuildUpgradePanel(GarageContext& g);
void BuildPaintPanel(GarageContext& g);
void BuildSettingsPanel(GarageContext& g);
void BuildDrivePanel(GarageContext& g);

}  // namespace fuelrun::garage_scene
