#pragma once
// The viewpoint camera: glides towards its current viewpoint every frame, after all
// updates; the view button moves it on to the next viewpoint.
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"

namespace fuelrun {

class SCameraChange : public engine::Component {
public:
    std::vector<engine::GameObject*> views;
    float transitionSpeed = 2;
    engine::GameObject* currentView = nullptr;
    int counter = 0;
    bool isActive = true;

    void ChangeCameraView();
    void Start() override;
    void LateUpdate() override;
};

}  // namespace fuelrun
