#pragma once
// The game's trigger zones react to one tag: the tag of the object whose collider
// entered or left, compared exactly (case-sensitive), with no count of who is inside.
#include <string>

#include "engine/game_object.h"
#include "engine/physics/collider.h"

namespace fuelrun {

inline bool ColliderHasTag(const engine::Collider& other, const std::string& tag) {
    return other.gameObject().tag() == tag;
}

inline void SetActiveIf(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace fuelrun
