#pragma once
// A manager's object stays off while the scene fills its fields, as a scene file
// would have them set before the manager wakes; the scene switches it on at the end.
#include <string>

#include "engine/engine.h"

namespace fuelrun {

template <typename T>
T* MakeManager(engine::Engine& e, const std::string& name) {
    engine::GameObject* o = e.CreateObject(name);
    o->SetActive(false);
    return o->AddComponent<T>();
}

}  // namespace fuelrun
