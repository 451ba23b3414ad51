#pragma once
// Lives for the whole run: loads the garage at start-up, switches between the garage
// and the play scene, and carries the chosen car and drive mode into the play scene.
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/single_instance.h"

namespace fuelrun {

// How the chosen car is driven; handed to the play scene in modeOnLoad.
enum DriveMode : std::int32_t { DriveFree = 0, DriveTraffic = 1, DriveChase = 2 };

class GameSceneManager : public engine::Component, public engine::SingleInstance<GameSceneManager> {
public:
    std::string MainMenuScene = "MainMenuScene";
    std::string PlayScene = "PlayScene";
    std::int32_t carOnLoad = 0;
    std::int32_t modeOnLoad = 0;

    void Awake() override;
    void Start() override;  // first frame: start loading the garage

    void Load_MainMenu();
    void Load_PlayScene_FreeMode();
    void Load_PlayScene_TrafficMode();
    void Load_PlayScene_ChasingMode();
    // The play scene again, with the car and drive mode of the last one.
    void Load_PlayScene_Again();
    // Brings the engine's graphics quality in line with the profile.
    void CheckAppSettings();

private:
    void LoadPlay(std::int32_t mode);
    engine::Routine WaitForLoad(std::string scene);
};

}  // namespace fuelrun
