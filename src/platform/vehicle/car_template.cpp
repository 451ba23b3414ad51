#include "platform/vehicle/car_template.h"

#include "engine/physics/rigidbody.h"
#include "platform/vehicle/car_effects.h"
#include "platform/vehicle/car_sounds.h"

namespace platform {

CarParts AddCarParts(engine::Engine& engine, engine::GameObject& root, const CarTemplatePlan& plan) {
    CarParts parts;
    float bodyCentreY = kCarClearance + plan.bodySize.y * 0.5f;
    parts.bodyCollider = root.AddComponent<engine::BoxCollider>();
    parts.bodyCollider->size = plan.bodySize;
    parts.bodyCollider->center = {0, bodyCentreY, 0};

    if (plan.drawn) {
        engine::GameObject* body = engine.CreateObject("Body", &root);
        body->SetLayer(plan.layer);
        body->transform().localPosition = {0, bodyCentreY, 0};
        body->transform().localScale = plan.bodySize;
        parts.bodyRenderer = body->AddComponent<engine::MeshRenderer>();
        parts.bodyRenderer->mesh.shape = engine::MeshShape::CarBody;
        parts.bodyRenderer->mesh.variant = plan.bodyVariant;
        parts.bodyRenderer->material = plan.bodyMaterial;
    }

    const char* names[4] = {"WheelCollider_FL", "WheelCollider_FR", "WheelCollider_RL", "WheelCollider_RR"};
    for (int i = 0; i < 4; ++i) {
        bool front = i < 2;
        bool left = i % 2 == 0;
        engine::GameObject* w = engine.CreateObject(names[i], &root);
        w->SetLayer(plan.layer);
        w->transform().localPosition = {(left ? -0.5f : 0.5f) * plan.track, plan.wheelRadius,
                                        (front ? 0.5f : -0.5f) * plan.wheelbase};
        auto* wc = w->AddComponent<engine::WheelCollider>();
        wc->radius = plan.wheelRadius;
        wc->suspensionDistance = plan.suspensionDistance;
        wc->front = front;
        parts.wheels[i] = wc;
        if (!plan.drawn) continue;
        engine::GameObject* model = engine.CreateObject("Model", w);
        model->transform().localScale = {0.24f, plan.wheelRadius * 2, plan.wheelRadius * 2};
        auto* mesh = model->AddComponent<engine::MeshRenderer>();
        mesh->mesh.shape = engine::MeshShape::Cylinder;
        mesh->material = plan.wheelMaterial;
        parts.wheelModels[i] = model;
    }
    return parts;
}

engine::GameObject* BuildCarTemplate(engine::Engine& engine, const CarTemplatePlan& plan) {
    engine::GameObject* root = engine.CreateObject(plan.name);
    root->SetActive(false);
    root->SetTag(plan.tag);
    root->SetLayer(plan.layer);
    float bodyCentreY = kCarClearance + plan.bodySize.y * 0.5f;

    auto* rb = root->AddComponent<engine::Rigidbody>();
    rb->mass = plan.mass;
    rb->angularDrag = 0.1f;
    CarParts parts = AddCarParts(engine, *root, plan);
    auto* car = root->AddComponent<VehicleController>();
    car->driveWheels = plan.drive;
    car->wheels = parts.wheels;
    car->wheelModels = parts.wheelModels;
    auto* effects = root->AddComponent<CarEffects>();
    effects->bodySize = plan.bodySize;
    effects->clearance = kCarClearance;
    auto* sounds = root->AddComponent<CarSounds>();
    sounds->bodySize = plan.bodySize;
    sounds->clearance = kCarClearance;

    auto point = [&](const char* name, engine::Vec3 at) {
        engine::GameObject* o = engine.CreateObject(name, root);
        o->SetLayer(plan.layer);
        o->transform().localPosition = at;
        return o;
    };
    car->centerOfMass = point("COM", {0, kCarClearance + 0.15f, 0.05f});
    car->bonnetView = point("BonnetView", {0, bodyCentreY + plan.bodySize.y * 0.35f, plan.bodySize.z * 0.2f});
    car->cockpitView = point("CockpitView", {-0.35f, bodyCentreY + plan.bodySize.y * 0.3f, -0.1f});
    point("BackCamPos", {0, bodyCentreY + plan.bodySize.y * 0.45f, 0.3f})->SetTag("BackCamPos");
    return root;
}

}  // namespace platform
