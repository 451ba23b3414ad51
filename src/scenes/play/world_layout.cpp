/*
 * Turns the start marker and the road lanes into world positions, builds plain boxes from given
 * sizes, and adjusts cameras in bulk. Spreading places measures from the start pose, so the set-up
 * manager must already hold its marker; without it, distances run from the origin. The two camera
 * passes visit the objects that exist when they are called, so they have to come after the cameras
 * and icons are built.
 */
#include "scenes/play/world_layout.h"

#include <algorithm>
#include <cmath>

#include "drive/play_scene_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "platform/traffic/road_network.h"

namespace fuelrun::play_world {

Pose StartPose() {
    auto* setup = PlaySceneManager::Instance();
    if (!setup || !setup->carStartPosition) return {};
    return {setup->carStartPosition->transform().position(), setup->carStartPosition->transform().rotation()};
}

engine::GameObject* MakeTriggerZone(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                                    engine::Vec3 position, engine::Vec3 size) {
    engine::GameObject* zone = e.CreateObject(name, parent);
    zone->transform().SetPosition(position);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    // Raised by half its height, so the box stands on the given position: a height of 4 reaches
    // from 0 to 4, not from -2 to 2.
    box->center = {0, size.y / 2, 0};
    return zone;
}

engine::GameObject* MakeProp(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                             engine::Vec3 localPosition, engine::Vec3 size, engine::Color color,
                             engine::Color emission) {
    engine::GameObject* prop = e.CreateObject(name, parent);
    prop->transform().localPosition = localPosition;
    // The size goes into the scale, so anything parented to the prop is stretched with it.
    prop->transform().localScale = size;
    auto* mesh = prop->AddComponent<engine::MeshRenderer>();
    mesh->material = engine::MakeMaterial(name, color, 0, 0.4f, emission);
    return prop;
}

// Connectors and lanes no longer than 10 are passed over. The result can be shorter than `count`:
// three usable lanes and a count of five give three places, so go by the returned size.
std::vector<engine::Vec3> SpreadOverCity(engine::Engine& e, int count) {
    std::vector<engine::Vec3> out;
    Pose start = StartPose();
    std::vector<engine::Vec3> candidates;
    if (auto* roads = e.FindComponent<platform::RoadNetwork>(true))
        for (int i = 0; i < roads->laneCount(); ++i)
            if (!roads->lane(i).connector && roads->lane(i).length > 10)
                candidates.push_back(roads->PointAt(i, roads->lane(i).length / 2));
    if (candidates.empty()) {
        // No roads: rings round the start, the golden angle keeping them apart.
        for (int k = 0; k < count; ++k) {
            // The first three radii are 60, 85 and 110, each place about 137.5 degrees further
            // round.
            float angle = k * 2.399963f, radius = 60 + 25 * k;
            out.push_back(start.position + engine::Vec3{std::sin(angle) * radius, 0, std::cos(angle) * radius});
        }
        return out;
    }
    // Farthest first: each new place is the lane middle farthest from the start and
    // from every place already taken.
    std::vector<float> nearest(candidates.size());
    for (size_t c = 0; c < candidates.size(); ++c) nearest[c] = engine::Distance(candidates[c], start.position);
    for (int k = 0; k < count && k < static_cast<int>(candidates.size()); ++k) {
        size_t best = std::max_element(nearest.begin(), nearest.end()) - nearest.begin();
        out.push_back(candidates[best]);
        // Each entry holds the distance to the closest place so far, so comparing with the newest
        // one is enough. With two lanes 100 and 80 from the start and 30 apart, taking the first
        // leaves 0 and 30: a taken lane drops to 0 and the other comes next.
        for (size_t c = 0; c < candidates.size(); ++c)
            nearest[c] = std::min(nearest[c], engine::Distance(candidates[c], candidates[best]));
    }
    return out;
}

void HideMinimapLayer(engine::Engine& e) {
    for (auto& o : e.objects()) {
        if (o->layer() == kMinimapLayer) {
            // Icons float high above the city: their shadows would blot out the map.
            if (auto* r = o->GetComponent<engine::MeshRenderer>()) r->castShadows = false;
            continue;
        }
        // Clears this one layer's bit and keeps the rest of the mask, so a repeated call changes
        // nothing.
        if (auto* cam = o->GetComponent<engine::Camera>(); cam && cam->targetTexture != "minimap")
            cam->cullingMask &= ~(1 << kMinimapLayer);
    }
}

}  // namespace fuelrun::play_world

namespace fuelrun::play_world {

void OpenTheSky(engine::Engine& e) {
    for (auto& o : e.objects()) {
        auto* cam = o->GetComponent<engine::Camera>();
        if (!cam || cam->orthographic) continue;
        cam->sky = true;
        cam->background = engine::Color::Rgb(200, 218, 236);
        cam->skyTop = engine::Color::Rgb(62, 128, 220);
    }
}

}  // namespace fuelrun::play_world
