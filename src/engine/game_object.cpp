/*
 * Maintains a tree of game objects: it combines local poses into world poses along the parent
 * links, spreads activation down to the children and fires component hooks. Attaching, switching
 * and reparenting compare or check activity in the hierarchy, then go through ActivateComponent
 * and DeactivateComponent, whose flags keep Awake to one call and pair OnEnable with OnDisable.
 * Hooks can change the tree while it is being walked, so flags are set before a hook is called and
 * conditions are tested again after it.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

void Transform::WorldPose(Vec3& position, Quat& rotation) const {
    // The chain from this object up to its root, walked back down; each step is the
    // one position() and rotation() take, so the results are the same to the bit.
    constexpr int kDeepest = 16;
    const Transform* chain[kDeepest];
    int n = 0;
    for (const Transform* t = this; t; t = t->owner_->parent() ? &t->owner_->parent()->transform() : nullptr) {
        // Sixteen levels fit; this triggers when a seventeenth is about to be stored.
        if (n == kDeepest) {  // deeper than any scene goes: the plain way
            position = this->position();
            rotation = this->rotation();
            return;
        }
        chain[n++] = t;
    }
    position = chain[n - 1]->localPosition;
    rotation = chain[n - 1]->localRotation;
    for (int i = n - 2; i >= 0; --i) {
        // Uses the parent's rotation, so it must come before the next line updates it. Only the
        // direct parent's scale counts: under scales 2 and then 3, an offset of 1 becomes 3, not
        // 6.
        position = position + rotation.Rotate(Scale(chain[i]->localPosition, chain[i + 1]->localScale));
        rotation = (rotation * chain[i]->localRotation).Normalized();
    }
}

void Transform::SetPosition(Vec3 world) {
    const GameObject* p = owner_->parent();
    localPosition = p ? p->transform().InverseTransformPoint(world) : world;
}

void Transform::SetRotation(Quat world) {
    const GameObject* p = owner_->parent();
    // World rotation is parent times local, so the parent's conjugate goes on the left to cancel
    // it.
    localRotation = p ? (p->transform().rotation().Conjugate() * world).Normalized() : world;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p;
    Quat r;
    WorldPose(p, r);
    return p + r.Rotate(Scale(local, localScale));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint in reverse order: position, rotation, then scale.
    Vec3 v = rotation().Conjugate().Rotate(world - position());
    // An axis scaled to almost nothing is divided by 1 instead, so a distance of 5 stays 5 rather
    // than becoming infinite.
    auto safe = [](float s) { return std::abs(s) > 1e-8f ? s : 1.0f; };
    return {v.x / safe(localScale.x), v.y / safe(localScale.y), v.z / safe(localScale.z)};
}

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

bool GameObject::persistent() const {
    // Only the root's flag counts; one set on a child has no effect while it has a parent.
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->persistent_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    // Under an inactive parent only the flag changes, and hooks wait until the parent turns
    // active.
    if (was != now) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
    // Components of this object first, then the children that follow it.
    for (size_t i = 0; i < components_.size(); ++i) {
        // Goes by index because a hook may attach a component and reallocate the list; the
        // component itself stays where it is.
        Component& c = *components_[i];
        if (c.destroyed_) continue;
        if (nowActive) ActivateComponent(c);
        else DeactivateComponent(c);
    }
    if (!nowActive) engine_->StopRoutinesOf(this);
    // A child's hook may move a child elsewhere (a zone that rides on the car): walk a
    // copy, and only children still here.
    std::vector<GameObject*> kids = children_;
    for (GameObject* ch : kids) {
        if (ch->parent_ != this) continue;
        // A child switched off by itself was already inactive, so its branch sees no change.
        if (ch->activeSelf_ && !ch->destroyed_) ch->PropagateActivation(nowActive);
    }
}

void GameObject::ActivateComponent(Component& c) {
    // Awake runs even for a disabled component, once its object is active.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Tested after Awake, which may have disabled or destroyed the component or switched the
    // object off.
    if (c.enabled_ && !c.live_ && !c.destroyed_ && activeInHierarchy()) {
        c.live_ = true;
        engine_->startsPending_ = true;
        c.OnEnable();
    }
}

void GameObject::DeactivateComponent(Component& c) {
    if (c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    engine_->Register(raw);
    // On an inactive object, Awake waits for the first activation.
    if (activeInHierarchy()) ActivateComponent(*raw);
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a loop
    // Must be read before parent_ changes, since the world pose is worked out through the parent.
    Vec3 wp = transform_.position();
    Quat wr = transform_.rotation();
    bool was = activeInHierarchy();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    engine_->StructureChanged();
    if (parent_) {
        parent_->children_.push_back(this);
        sceneHandle_ = parent_->sceneHandle_;
    }
    // Scale is not adjusted, so size may still change; without keepWorld the local pose stays and
    // the object may jump.
    if (keepWorld) {
        transform_.SetPosition(wp);
        transform_.SetRotation(wr);
    }
    bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

GameObject* GameObject::FindChild(const std::string& name) const {
    // Searches depth first: a match deep under the first child wins over a direct second child. A
    // destroyed child hides its whole branch.
    for (auto* ch : children_) {
        if (ch->destroyed_) continue;
        if (ch->name_ == name) return ch;
        if (auto* f = ch->FindChild(name)) return f;
    }
    return nullptr;
}

}  // namespace engine
