#pragma once
// How this run builds its scenes, set once from the command line.
#include <cstdint>

namespace fuelrun {

struct SceneOptions {
    bool devMode = false;     // adds the developer keys
    std::uint32_t seed = 1;   // traffic and pickup placement
    bool headless = true;
};

SceneOptions& CurrentSceneOptions();

}  // namespace fuelrun
