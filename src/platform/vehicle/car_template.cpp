#include "platform/vehicle/car_template.h"

#include "engine/physics/rigidbody.h"

namespace platform {

CarParts AddCarParts(engine::Engine& engine, engine::GameObject& root, const CarTemplateSpec& spec) {
    CarParts parts;
    float bodyCentreY = kCarClearance + spec.bodySize.y * 0.5f;
    parts.bodyCollider = root.AddComponent<engine::BoxCollider>();
    parts.bodyCollider->size = spec.bodySize;
    parts.bodyCollider->center = {0, bodyCentreY, 0};

    if (spec.drawn) {
        engine::GameObject* body = engine.CreateObject("Body", &root);
        body->SetLayer(spec.layer);
        body->transform().localPosition = {0, bodyCentreY, 0};
        body->transform().localScale = spec.bodySize;
        parts.bodyRenderer = body->AddComponent<engine::MeshRenderer>();
        parts.bodyRenderer->mesh.shape = engine::MeshShape::CarBody;
        parts.bodyRenderer->mesh.variant = spec.bodyVariant;
        parts.bodyRenderer->material = spec.bodyMaterial;
    }

    const char* names[4] = {"WheelCollider_FL", "WheelCollider_FR", "WheelCollider_RL", "WheelCollider_RR"};
    for (int i = 0; i < 4; ++i) {
        bool front = i < 2;
        bool left = i % 2 == 0;
        engine::GameObject* w = engine.CreateObject(names[i], &root);
        w->SetLayer(spec.layer);
        w->transform().localPosition = {(left ? -0.5f : 0.5f) * spec.track, spec.wheelRadius,
                                        (front ? 0.5f : -0.5f) * spec.wheelbase};
        auto* wc = w->AddComponent<engine::WheelCollider>();
        wc->radius = spec.wheelRadius;
        wc->suspensionDistance = spec.suspensionDistance;
        wc->front = front;
        parts.wheels[i] = wc;
        if (!spec.drawn) continue;
        engine::GameObject* model = engine.CreateObject("Model", w);
        model->transform().localScale = {0.24f, spec.wheelRadius * 2, spec.wheelRadius * 2};
        auto* mesh = model->AddComponent<engine::MeshRenderer>();
        mesh->mesh.shape = engine::MeshShape::Cylinder;
        mesh->material = spec.wheelMaterial;
        parts.wheelModels[i] = model;
    }
    return parts;
}

engine::GameObject* BuildCarTemplate(engine::Engine& engine, const CarTemplateSpec& spec) {
    engine::GameObject* root = engine.CreateObject(spec.name);
    root->SetActive(false);
    root->SetTag(spec.tag);
    root->SetLayer(spec.layer);
    float bodyCentreY = kCarClearance + spec.bodySize.y * 0.5f;

    auto* rb = root->AddComponent<engine::Rigidbody>();
    rb->mass = spec.mass;
    rb->angularDrag = 0.1f;
    CarParts parts = AddCarParts(engine, *root, spec);
    auto* car = root->AddComponent<VehicleController>();
    car->driveWheels = spec.drive;
    car->wheels = parts.wheels;
    car->wheelModels = parts.wheelModels;

    auto point = [&](const char* name, engine::Vec3 at) {
        engine::GameObject* o = engine.CreateObject(name, root);
        o->SetLayer(spec.layer);
        o->transform().localPosition = at;
        return o;
    };
    car->centerOfMass = point("COM", {0, kCarClearance + 0.15f, 0.05f});
    car->bonnetView = point("BonnetView", {0, bodyCentreY + spec.bodySize.y * 0.35f, spec.bodySize.z * 0.2f});
    car->cockpitView = point("CockpitView", {-0.35f, bodyCentreY + spec.bodySize.y * 0.3f, -0.1f});
    point("BackCamPos", {0, bodyCentreY + spec.bodySize.y * 0.45f, 0.3f})->SetTag("BackCamPos");
    return root;
}

}  // namespace platform
