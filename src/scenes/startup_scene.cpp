// The start-up scene: the objects that live for the whole run.
#include "engine/engine.h"
#include "profile/delete_first_open_key.h"
#include "profile/player.h"
#include "scenes/scene_options.h"
#include "scenes/scenes.h"
#include "shell/game_scene_manager.h"

namespace fuelrun {

void BuildStartupScene(engine::Engine& engine) {
    engine::GameObject* root = engine.CreateObject("GameManager");
    engine.DontDestroyOnLoad(root);
    root->AddComponent<Player>();
    root->AddComponent<GameSceneManager>();
    // The developer keys never reach a player's build: an accidental Delete would wipe
    // the settings and, at the next start, replace the save with a new profile.
    if (CurrentSceneOptions().devMode) root->AddComponent<DeleteFirstOpenKey>();
}

}  // namespace fuelrun
