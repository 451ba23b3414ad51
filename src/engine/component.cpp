/*
 * Passes a component's requests on to its object and engine, and finds the copy of an object
 * during cloning.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {

GameObject* CloneMap::Map(GameObject* original) const {
    if (!original) return nullptr;
    auto it = map_.find(original);
    return it == map_.end() ? original : static_cast<GameObject*>(it->second);
}

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Only the flag changes for a component with no object, one marked for destruction, or one
    // whose object is inactive in the hierarchy.
    if (!object_ || destroyed_ || !object_->activeInHierarchy()) return;
    if (on) object_->ActivateComponent(*this);
    else object_->DeactivateComponent(*this);
}

void Component::StartRoutine(Routine routine) { object_->engine().StartRoutine(this, std::move(routine)); }

void Component::StopAllRoutines() { object_->engine().StopRoutines(this); }

}  // namespace engine
