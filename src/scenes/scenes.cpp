/*
 * Maps scene names to their builder functions and keeps the single, changeable options object,
 * created with defaults on first use.
 */
#include "scenes/scenes.h"

#include "scenes/scene_options.h"

namespace fuelrun {

SceneOptions& CurrentSceneOptions() {
    static SceneOptions options;
    return options;
}

void RegisterGameScenes(engine::Engine& engine) {
    engine.RegisterScene(kStartupScene, BuildStartupScene);
    engine.RegisterScene("MainMenuScene", BuildGarageScene);
    engine.RegisterScene("PlayScene", BuildPlayScene);
}

}  // namespace fuelrun
