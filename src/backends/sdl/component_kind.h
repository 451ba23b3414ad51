#pragma once
// "Is this component a T (or derived from T)?" for the per-frame walks over every
// component of the scene. A failed dynamic_cast is slow; this asks it once per
// concrete type and remembers the answer. A scene has few component types, so a
// short list searched from the front beats a hash table. The type_info objects are
// compared by address: their operator== falls back to comparing the names' text on
// every mismatch, and a type that has two type_info objects only costs a second entry.
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/component.h"

namespace backends {

template <typename T>
T* ComponentAs(engine::Component* c) {
    static std::vector<std::pair<const std::type_info*, bool>> known;  // main thread only
    const std::type_info& type = typeid(*c);
    for (auto& [seen, isT] : known)
        if (seen == &type) return isT ? static_cast<T*>(c) : nullptr;
    bool isT = dynamic_cast<T*>(c) != nullptr;
    known.emplace_back(&type, isT);
    return isT ? static_cast<T*>(c) : nullptr;
}

}  // namespace backends
