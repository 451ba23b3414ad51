#pragma once
// A component is a piece of behaviour on a game object. The engine calls its hooks:
//   Awake       once, when the component exists on an object active in the hierarchy
//   OnEnable    each time it becomes active and enabled
//   Start       once, before its first frame
//   FixedUpdate each physics step (0.02 s of game time)
//   Update      each frame
//   LateUpdate  each frame, after every Update
//   OnDisable   each time it stops being active and enabled
//   OnDestroy   once, when it or its object is destroyed (only if it was awoken)
// plus trigger enter/leave from the physics and became-visible from the renderer.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Component;

// Original-to-copy table of one Engine::Instantiate: a copied component that points at
// objects or components of the copied hierarchy asks it for their copies.
class CloneMap {
public:
    void Add(const void* original, void* copy) { map_[original] = copy; }
    GameObject* Map(GameObject* original) const;
    // The copy of a component inside the copied hierarchy; anything outside maps to itself.
    template <typename T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        auto it = map_.find(static_cast<const Component*>(original));
        if (it == map_.end()) return original;
        return dynamic_cast<T*>(static_cast<Component*>(it->second));
    }

private:
    std::unordered_map<const void*, void*> map_;
};

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and on an object active in the hierarchy: the engine is calling its hooks.
    bool isActiveAndEnabled() const { return live_; }

    // Runs the routine at once until its first wait; the engine resumes it after that.
    // It ends early when this component goes away or its object is switched off.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A type that does not override one of these reaches the empty one here, which
    // notes it, so the engine stops calling it each step (most components have none).
    virtual void FixedUpdate() { idleHooks_ |= kIdleFixedUpdate; }
    virtual void Update() { idleHooks_ |= kIdleUpdate; }
    virtual void LateUpdate() { idleHooks_ |= kIdleLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // Copying for Engine::Instantiate. A component that can be copied derives from
    // Cloneable<Its, Base>; the rest are left out of copies. RemapReferences runs on
    // the copy once the whole hierarchy is copied, to point it at the copies.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    virtual void RemapReferences(const CloneMap& map) {}

protected:
    // Copies settings only: the copy belongs to no object and has run no hooks.
    Component(const Component& other) : enabled_(other.enabled_) {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;       // OnEnable called, OnDisable not yet
    bool destroyed_ = false;  // waiting for the end of the frame to go
    static constexpr unsigned char kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4;
    unsigned char idleHooks_ = 0;  // the per-step hooks found empty
};

// Run-time state of a Cloneable component that a copy must not share: a copy starts
// from a value-initialised T.
template <typename T>
struct NotCopied {
    T value{};
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) {
        value = T{};
        return *this;
    }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

// Gives a component type its Clone(): a member-wise copy of its settings.
template <typename T, typename Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

}  // namespace engine
