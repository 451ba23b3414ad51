#pragma once
// What the world and chase builders share: the player car's tag, the physics and
// render layers they use, where the start marker stands, trigger zones, and the
// places spread over the city where things are put down.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/math.h"
#include "engine/ui/widget.h"

namespace fuelrun::play_world {

constexpr const char* kPlayerTag = "Player";      // the car templates' tag
constexpr const char* kPoliceTag = "Police";
constexpr int kPoliceLayer = 8;
constexpr int kPursuitZoneLayer = 9;              // touches the police layer only
constexpr int kMinimapLayer = 10;                 // icons only the minimap camera draws
constexpr const char* kPoliceCarName = "PoliceCar";
constexpr int kPoliceCars = 4;                    // on duty at the chase's top heat
// The first police car is kPoliceCarName; those called in later are numbered from 2.
inline std::string PoliceCarName(int index) {
    return index == 0 ? std::string(kPoliceCarName) : kPoliceCarName + std::to_string(index + 1);
}
constexpr float kMinimapSize = 90;                // half the minimap square, metres

struct Pose {
    engine::Vec3 position;
    engine::Quat rotation;
    engine::Vec3 At(float right, float up, float forward) const {
        return position + rotation.Rotate({right, up, forward});
    }
};

// The start marker's pose, or the origin when the scene has none.
Pose StartPose();

// An object with a trigger box, at a world position.
engine::GameObject* MakeTriggerZone(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                                    engine::Vec3 position, engine::Vec3 size);
// A drawn box (no collider), in its parent's space.
engine::GameObject* MakeProp(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                             engine::Vec3 localPosition, engine::Vec3 size, engine::Color color,
                             engine::Color emission = engine::Color::Black());

// `count` places on the roads, spread over the whole city (on the lanes of the
// scene's road network, or on rings round the start without one).
std::vector<engine::Vec3> SpreadOverCity(engine::Engine& e, int count);

// Cameras that draw the world for the player leave out the minimap's icons, and the
// icons cast no shadows.
void HideMinimapLayer(engine::Engine& e);

// Every camera that looks along the streets (not the top-down minimap) sees the open
// sky, whose haze at the horizon is also the fog's colour.
void OpenTheSky(engine::Engine& e);

}  // namespace fuelrun::play_world
