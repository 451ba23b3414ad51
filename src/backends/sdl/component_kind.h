#pragma once
// "Is this component a T (or derived from T)?" for the per-frame walks over every
// component of the scene. A failed dynamic_cast is slow; this asks it once per
// concrete type and remembers the answer.
#include <typeindex>
#include <unordered_map>

#include "engine/component.h"

namespace backends {

template <typename T>
T* ComponentAs(engine::Component* c) {
    static std::unordered_map<std::type_index, bool> known;  // main thread only
    auto [it, fresh] = known.try_emplace(std::type_index(typeid(*c)), false);
    if (fresh) it->second = dynamic_cast<T*>(c) != nullptr;
    return it->second ? static_cast<T*>(c) : nullptr;
}

}  // namespace backends
