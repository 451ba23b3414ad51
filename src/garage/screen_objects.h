#pragma once
// Switching the garage's screens: whole panels and marks are shown by activating
// their objects. A field the scene left empty is skipped.
#include "engine/game_object.h"

namespace fuelrun {

inline void ShowObject(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace fuelrun
