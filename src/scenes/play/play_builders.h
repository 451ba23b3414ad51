#pragma once
// The pieces of the play scene "PlayScene" that the drive owns. Each builder fills
// its part of the managers' fields; the scene switches the managers on only once
// every field is set.
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/ui/widget.h"

namespace fuelrun {
class CityUpgradeMenu;
class PlaySceneManager;
class PlaySceneMenuManager;
}  // namespace fuelrun

namespace fuelrun::play_scene {

// Object names on the drive panel that the chase looks up.
constexpr const char* kEngineKeyButton = "Button_EngineKey";
constexpr const char* kResetCarButton = "Button_ResetCar";

struct PlayContext {
    engine::Engine& engine;
    engine::GameObject* root;    // the scene's world objects
    engine::GameObject* canvas;  // the scene's screens
    PlaySceneManager* setup;
    PlaySceneMenuManager* menu;
    CityUpgradeMenu* suspension;

    // A button named after what it does; every play-scene button also plays the click.
    engine::Button* Button(const std::string& name, engine::GameObject* parent, engine::UiRect rect,
                           const std::string& label, std::function<void()> action,
                           engine::Color color = engine::Color::Rgb(40, 44, 52, 0.92f), float fontSize = 28) const;
    engine::Button* Button(const std::string& name, engine::GameObject* parent, engine::UiRect rect,
                           const std::string& label, void (PlaySceneMenuManager::*handler)(),
                           engine::Color color = engine::Color::Rgb(40, 44, 52, 0.92f), float fontSize = 28) const;
};

// The city, the start marker and the eleven car templates (switched off, for copying).
void BuildDriveWorld(PlayContext& p);
void BuildCarTemplates(PlayContext& p);
// canvasControl: pedals, arrows or wheel, nitro, handbrake, gears, speed and fuel.
void BuildDrivePanel(PlayContext& p);
// canvasPauseMenu with its settings view.
void BuildPauseMenu(PlayContext& p);
// canvasPlayUpgradeMenu and the suspension panel it leads to.
void BuildUpgradePanels(PlayContext& p);
// canvasGameOver with its success panel.
void BuildGameOverScreen(PlayContext& p);
// Keeps the drive's widgets by the window edges they belong to, on any window shape.
void AnchorPlayScreens(engine::Engine& engine);

}  // namespace fuelrun::play_scene
