#pragma once
// Builds a car template: an inactive object tree the spawn copies. The root carries
// the Rigidbody, the body's BoxCollider and the VehicleController; below it sit the
// drawn body ("Body"), the centre-of-mass point ("COM"), four wheels
// ("WheelCollider_FL", "_FR", "_RL", "_RR", each a WheelCollider with a drawn "Model"),
// the camera points "BonnetView" and "CockpitView" and the rear-mirror mount
// "BackCamPos" (tagged so). The root's origin is on the ground between the wheels.
#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "platform/vehicle/vehicle_controller.h"

namespace platform {

struct CarTemplatePlan {
    std::string name = "Car";
    std::string tag = "Player";   // the tag trigger zones look for, on the body collider's object
    int layer = 0;
    engine::Vec3 bodySize{1.8f, 1.3f, 4.3f};
    float mass = 1200;
    float wheelRadius = 0.34f;
    float wheelbase = 2.6f;
    float track = 1.56f;
    float suspensionDistance = 0.2f;
    DriveWheels drive = DriveWheels::Rear;
    int bodyVariant = 0;
    engine::MaterialRef bodyMaterial;
    engine::MaterialRef wheelMaterial;
    // False leaves out the drawn body and wheels: the scene hangs its own car model
    // under the root and points the controller's wheelModels at its wheels.
    bool drawn = true;
};

engine::GameObject* BuildCarTemplate(engine::Engine& engine, const CarTemplatePlan& plan);

// The parts every car shares, below a given root: the drawn body, the body collider
// on the root, and the four wheels. Traffic cars are built from these too.
struct CarParts {
    engine::BoxCollider* bodyCollider = nullptr;
    engine::MeshRenderer* bodyRenderer = nullptr;
    std::array<engine::WheelCollider*, 4> wheels{};
    std::array<engine::GameObject*, 4> wheelModels{};
};
CarParts AddCarParts(engine::Engine& engine, engine::GameObject& root, const CarTemplatePlan& plan);
constexpr float kCarClearance = 0.3f;  // from the ground to the bottom of the body

}  // namespace platform
