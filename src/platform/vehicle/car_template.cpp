#include "platform/vehicle/car_template.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

namespace platform {

engine::GameObject* BuildCarTemplate(engine::Engine& engine, const CarTemplateSpec& spec) {
    engine::GameObject* root = engine.CreateObject(spec.name);
    root->SetActive(false);
    root->SetTag(spec.tag);
    root->SetLayer(spec.layer);
    const float clearance = 0.3f;
    float bodyCentreY = clearance + spec.bodySize.y * 0.5f;

    auto* rb = root->AddComponent<engine::Rigidbody>();
    rb->mass = spec.mass;
    rb->angularDrag = 0.1f;
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->size = spec.bodySize;
    box->center = {0, bodyCentreY, 0};
    auto* car = root->AddComponent<VehicleController>();
    car->driveWheels = spec.drive;

    auto child = [&](const char* name, engine::Vec3 at) {
        engine::GameObject* o = engine.CreateObject(name, root);
        o->SetLayer(spec.layer);
        o->transform().localPosition = at;
        return o;
    };
    engine::GameObject* body = child("Body", {0, bodyCentreY, 0});
    body->transform().localScale = spec.bodySize;
    auto* bodyMesh = body->AddComponent<engine::MeshRenderer>();
    bodyMesh->mesh.shape = engine::MeshShape::CarBody;
    bodyMesh->mesh.variant = spec.bodyVariant;
    bodyMesh->material = spec.bodyMaterial;

    car->centerOfMass = child("COM", {0, clearance + 0.15f, 0.05f});
    car->bonnetView = child("BonnetView", {0, bodyCentreY + spec.bodySize.y * 0.35f, spec.bodySize.z * 0.2f});
    car->cockpitView = child("CockpitView", {-0.35f, bodyCentreY + spec.bodySize.y * 0.3f, -0.1f});
    child("BackCamPos", {0, bodyCentreY + spec.bodySize.y * 0.45f, 0.3f})->SetTag("BackCamPos");

    const char* names[4] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};
    for (int i = 0; i < 4; ++i) {
        bool front = i < 2;
        bool left = i % 2 == 0;
        engine::GameObject* w = child(names[i], {(left ? -0.5f : 0.5f) * spec.track, spec.wheelRadius,
                                                 (front ? 0.5f : -0.5f) * spec.wheelbase});
        auto* wc = w->AddComponent<engine::WheelCollider>();
        wc->radius = spec.wheelRadius;
        wc->suspensionDistance = spec.suspensionDistance;
        wc->front = front;
        car->wheels[i] = wc;
        engine::GameObject* model = engine.CreateObject("Model", w);
        model->transform().localScale = {0.24f, spec.wheelRadius * 2, spec.wheelRadius * 2};
        auto* mesh = model->AddComponent<engine::MeshRenderer>();
        mesh->mesh.shape = engine::MeshShape::Cylinder;
        mesh->material = spec.wheelMaterial;
        car->wheelModels[i] = model;
    }
    return root;
}

}  // namespace platform
