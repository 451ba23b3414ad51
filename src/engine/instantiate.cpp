/*
 * Copies an object with its whole subtree in four stages: build the tree under a switched-off
 * root, place it, point its references at the copies, then switch it on. The map from originals to
 * copies is filled during the first stage and read in the third, so the stages cannot change
 * places.
 */
#include <functional>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

GameObject* Engine::Instantiate(GameObject* original, Vec3 position, Quat rotation, GameObject* parent) {
    if (!original || original->destroyed_) {
        Log::Error("cannot copy an object that does not exist");
        return nullptr;
    }
    CloneMap map;
    std::vector<Component*> copies;
    // The copy is built switched off, so no hook runs before every reference is mapped.
    std::function<GameObject*(GameObject*, GameObject*)> copyTree = [&](GameObject* src, GameObject* dstParent) {
        GameObject* dst = CreateObject(src->name_, dstParent);
        // Switching off the root alone is enough to keep the whole copy inactive, so descendants
        // can take their own flags at once.
        if (!dstParent) dst->activeSelf_ = false;
        else dst->activeSelf_ = src->activeSelf_;
        dst->tag_ = src->tag_;
        dst->layer_ = src->layer_;
        dst->transform_.localPosition = src->transform_.localPosition;
        dst->transform_.localRotation = src->transform_.localRotation;
        dst->transform_.localScale = src->transform_.localScale;
        map.Add(src, dst);
        for (auto& c : src->components_) {
            if (c->destroyed_) continue;
            auto copy = c->Clone();
            // A component whose Clone gives null is left out of the copy.
            if (!copy) continue;
            map.Add(c.get(), copy.get());
            copies.push_back(copy.get());
            dst->Attach(std::move(copy));
        }
        for (size_t i = 0; i < src->children_.size(); ++i)
            if (!src->children_[i]->destroyed_) copyTree(src->children_[i], dst);
        return dst;
    };
    // The root is attached only after copying, so a parent inside the original's own tree cannot
    // make the walk copy its own output.
    GameObject* root = copyTree(original, nullptr);
    if (parent) root->SetParent(parent);
    // Position and rotation are world values, so they are set once the parent is known; the scale
    // stays local.
    root->transform_.SetPosition(position);
    root->transform_.SetRotation(rotation);
    // This waits for the full map because a component may refer to an object copied after it.
    for (auto* c : copies) c->RemapReferences(map);
    root->SetActive(original->activeSelf_);
    return root;
}

}  // namespace engine
