#pragma once
// Where the world's sounds are heard from: the camera the player looks through
// carries one. The last listener switched on is the one heard; with none, sounds in
// the world are heard from the world's origin.
#include "engine/component.h"

namespace engine {

class AudioListener : public Cloneable<AudioListener> {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
