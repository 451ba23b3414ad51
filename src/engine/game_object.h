#pragma once
// Game objects: a name, a tag, an active flag, a place in a hierarchy, a transform
// and the components that give them behaviour. The engine owns them; game code holds
// plain pointers, which stay valid until the end of the frame in which the object is
// destroyed.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Engine;
class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::One();

    Vec3 position() const;
    Quat rotation() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    void SetPositionAndRotation(Vec3 p, Quat r) { SetPosition(p); SetRotation(r); }
    Vec3 TransformPoint(Vec3 local) const;
    // position() and rotation() together, in one walk down from the root: the same
    // values, without working each parent out again for each question.
    void WorldPose(Vec3& position, Quat& rotation) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 forward() const { return rotation().Rotate(Vec3::Forward()); }
    Vec3 right() const { return rotation().Rotate(Vec3::Right()); }
    Vec3 up() const { return rotation().Rotate(Vec3::Up()); }
    GameObject& gameObject() const { return *owner_; }

private:
    GameObject* owner_;
};

class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // keepWorld keeps the world pose; otherwise the local pose stays as it is.
    void SetParent(GameObject* parent, bool keepWorld = false);
    // First descendant with that name, at any depth, active or not.
    GameObject* FindChild(const std::string& name) const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return *engine_; }
    bool destroyed() const { return destroyed_; }
    bool persistent() const;  // kept across scene changes

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (auto* ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    void PropagateActivation(bool nowActive);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    int sceneHandle_ = 0;
    GameObject* parent_ = nullptr;
    Transform transform_;  // beside parent_: a walk up the chain reads both
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Inline: most questions are about objects at the top of the scene, whose world pose
// is their local one.
inline Vec3 Transform::position() const {
    const GameObject* p = owner_->parent();
    return p ? p->transform().TransformPoint(localPosition) : localPosition;
}

inline Quat Transform::rotation() const {
    const GameObject* p = owner_->parent();
    return p ? (p->transform().rotation() * localRotation).Normalized() : localRotation;
}

}  // namespace engine
