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
#include <string>

#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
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
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;       // OnEnable called, OnDisable not yet
    bool destroyed_ = false;  // waiting for the end of the frame to go
};

}  // namespace engine
