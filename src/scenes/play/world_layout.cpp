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
    box->center = {0, size.y / 2, 0};
    return zone;
}

engine::GameObject* MakeProp(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                             engine::Vec3 localPosition, engine::Vec3 size, engine::Color color,
                             engine::Color emission) {
    engine::GameObject* prop = e.CreateObject(name, parent);
    prop->transform().localPosition = localPosition;
    prop->transform().localScale = size;
    auto* mesh = prop->AddComponent<engine::MeshRenderer>();
    mesh->material = engine::MakeMaterial(name, color, 0, 0.4f, emission);
    return prop;
}

std::vector<engine::Vec3> SpreadOverCity(engine::Engine& e, int count) {
    std::vector<engine::Vec3> out;
    auto* roads = e.FindComponent<platform::RoadNetwork>(true);
    std::vector<int> roadLanes;
    if (roads)
        for (int i = 0; i < roads->laneCount(); ++i)
            if (!roads->lane(i).connector && roads->lane(i).length > 10) roadLanes.push_back(i);
    if (!roadLanes.empty()) {
        // Every so many lanes, the middle of the lane: the grid's lanes run row by row,
        // so an even stride spreads the places over the whole city.
        size_t stride = std::max<size_t>(1, roadLanes.size() / count);
        for (int k = 0; k < count; ++k) {
            int lane = roadLanes[(k * stride + stride / 2) % roadLanes.size()];
            out.push_back(roads->PointAt(lane, roads->lane(lane).length / 2));
        }
        return out;
    }
    Pose start = StartPose();
    for (int k = 0; k < count; ++k) {
        float angle = k * 2.399963f;  // the golden angle keeps them apart
        float radius = 60 + 25 * k;
        out.push_back(start.position + engine::Vec3{std::sin(angle) * radius, 0, std::cos(angle) * radius});
    }
    return out;
}

void HideMinimapLayer(engine::Engine& e) {
    for (auto& o : e.objects()) {
        if (o->layer() == kMinimapLayer) continue;
        if (auto* cam = o->GetComponent<engine::Camera>(); cam && cam->targetTexture != "minimap")
            cam->cullingMask &= ~(1 << kMinimapLayer);
    }
}

}  // namespace fuelrun::play_world
