#include "scenes/play/landmarks.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace fuelrun::landmarks {
namespace {
using engine::Color;
using engine::MeshBuilder;
using engine::SurfacePattern;
using engine::Vec3;
using Face = MeshBuilder::Face;
constexpr auto Plain = &Face::Plain;
constexpr auto Glow = &Face::Lit;


// A rectangle on the face x = const, turned towards -x (the road), from (z0, y0) to (z1, y1).
void RoadFacing(MeshBuilder& b, float x, float z0, float y0, float z1, float y1, const Face& f,
                std::array<float, 8> uv = {0, 0, 1, 0, 1, 1, 0, 1}) {
    b.Quad({x, y0, z0}, {x, y0, z1}, {x, y1, z1}, {x, y1, z0}, f, uv);
}

// A small shop building on the pavement, front to the road.
void Shopfront(MeshBuilder& b, Color wall, float depth, float length, float height) {
    b.Box({3.3f, 0, -length * 0.5f}, {3.3f + depth, height, length * 0.5f}, Plain(wall),
          Plain(Color::Rgb(90, 92, 96)));
}
}  // namespace

engine::MeshDataRef GasStation() {
    MeshBuilder b;
    const Color red = Color::Rgb(214, 38, 36), white = Color::Rgb(240, 240, 236), grey = Color::Rgb(120, 124, 130);
    // The canopy over the lane, held up from the pavement, a red band round its edge and
    // lights underneath.
    b.TurnedBox({0.8f, 5.3f, 0}, {10.5f, 0.7f, 12}, 0, Plain(white));
    b.Box({-4.5f, 4.95f, -6.05f}, {6.1f, 5.5f, 6.05f}, Plain(red), Plain(white));
    for (float z : {-4.0f, 0.0f, 4.0f}) b.TurnedBox({0.8f, 4.93f, z}, {8.5f, 0.06f, 0.6f}, 0, Glow(white, 1.6f));
    for (float z : {-5.0f, 5.0f}) b.Column({4.4f, 0.15f, z}, 0.22f, 4.9f, 8, Plain(grey));
    // Two pumps on an island, each with its lit display and a hose.
    b.Box({3.0f, 0.15f, -4.0f}, {4.0f, 0.35f, 4.0f}, Plain(Color::Rgb(200, 196, 186)), Plain(Color::Rgb(200, 196, 186)));
    for (float z : {-2.2f, 2.2f}) {
        b.Box({3.15f, 0.35f, z - 0.5f}, {3.85f, 2.0f, z + 0.5f}, Plain(white), Plain(red));
        RoadFacing(b, 3.14f, z - 0.35f, 1.3f, z + 0.35f, 1.8f, Glow(Color::Rgb(60, 230, 120), 1.6f));
        RoadFacing(b, 3.14f, z - 0.45f, 0.4f, z + 0.45f, 0.9f, Plain(red));
        b.Box({3.0f, 0.9f, z + 0.3f}, {3.15f, 1.5f, z + 0.42f}, Plain(Color::Rgb(30, 30, 30)),
              Plain(Color::Rgb(30, 30, 30)));
    }
    // The price pylon by the entry, seen from far down the road.
    b.Box({4.2f, 0.15f, -9.6f}, {5.4f, 6.5f, -8.8f}, Plain(red), Plain(red));
    RoadFacing(b, 4.19f, -9.5f, 4.6f, -8.9f, 6.2f, Glow(white, 1.4f));
    RoadFacing(b, 4.19f, -9.5f, 2.2f, -8.9f, 4.3f, Glow(Color::Rgb(255, 210, 40), 1.5f));
    // The kiosk behind the pumps.
    Shopfront(b, Color::Rgb(236, 232, 224), 2.4f, 8, 3.2f);
    RoadFacing(b, 3.29f, -3.0f, 0.2f, 3.0f, 2.5f, {Color::Rgb(60, 80, 100), SurfacePattern::Facade, 0},
               {0, 0, 3, 0, 3, 0.95f, 0, 0.95f});
    return b.Take();
}

engine::MeshDataRef RepairWorkshop() {
    MeshBuilder b;
    const Color blue = Color::Rgb(40, 96, 200), wall = Color::Rgb(176, 182, 190);
    Shopfront(b, wall, 3.0f, 13, 5.6f);
    // Two roller doors and a blue sign band with a white spanner.
    for (float z : {-3.2f, 3.2f})
        RoadFacing(b, 3.29f, z - 2.4f, 0.15f, z + 2.4f, 4.0f, {Color::Rgb(200, 204, 210), SurfacePattern::Shutter, 0},
                   {0, 0, 1, 0, 1, 3.8f, 0, 3.8f});
    RoadFacing(b, 3.28f, -6.5f, 4.3f, 6.5f, 5.4f, Glow(blue, 1.2f));
    RoadFacing(b, 3.27f, -1.6f, 4.75f, 1.6f, 4.95f, Glow(Color::White(), 1.5f));
    RoadFacing(b, 3.26f, -1.9f, 4.5f, -1.3f, 5.2f, Glow(Color::White(), 1.5f));
    RoadFacing(b, 3.26f, 1.3f, 4.5f, 1.9f, 5.2f, Glow(Color::White(), 1.5f));
    // A lifted car's ramp sign on a post at the kerb.
    b.Column({2.9f, 0.15f, -7.5f}, 0.08f, 3.0f, 6, Plain(Color::Rgb(70, 76, 84)));
    b.Box({2.8f, 3.0f, -8.3f}, {3.0f, 4.0f, -6.7f}, Glow(blue, 1.3f), Glow(blue, 1.3f));
    return b.Take();
}

engine::MeshDataRef TuningShop() {
    MeshBuilder b;
    const Color orange = Color::Rgb(255, 150, 20), dark = Color::Rgb(36, 36, 42);
    Shopfront(b, dark, 3.0f, 12, 5.0f);
    // A glass showroom front, an orange sign with a chequered band, a spoiler on the roof.
    RoadFacing(b, 3.29f, -5.0f, 0.15f, 5.0f, 3.4f, {Color::Rgb(90, 110, 130), SurfacePattern::Facade, 0},
               {0, 0, 4, 0, 4, 0.95f, 0, 0.95f});
    RoadFacing(b, 3.28f, -6.0f, 3.6f, 6.0f, 4.8f, Glow(orange, 1.4f));
    RoadFacing(b, 3.27f, -6.0f, 3.6f, 6.0f, 3.9f, {Color::White(), SurfacePattern::Crossing, 0},
               {0, 0, 14, 0, 14, 1, 0, 1});
    b.Box({4.0f, 5.0f, -0.1f}, {4.2f, 6.0f, 0.1f}, Plain(dark), Plain(dark));
    b.Box({4.0f, 5.0f, -3.6f}, {4.2f, 6.0f, -3.4f}, Plain(dark), Plain(dark));
    b.Box({3.6f, 6.0f, -4.2f}, {5.4f, 6.3f, 0.7f}, Glow(orange, 1.2f), Glow(orange, 1.2f));
    return b.Take();
}

engine::MeshDataRef FuelCan() {
    MeshBuilder b;
    // A jerry can, about knee high, handle on top and a spout at one corner; the
    // material's colour tints its white body.
    Face body = Plain(Color::White()), trim = Plain(Color::Rgb(150, 150, 150));
    b.TurnedBox({0, 0, 0}, {0.75f, 1.0f, 0.34f}, 0, body);
    b.TurnedBox({0, 0.12f, 0.175f}, {0.55f, 0.6f, 0.03f}, 0, trim);
    b.TurnedBox({0, 0.12f, -0.175f}, {0.55f, 0.6f, 0.03f}, 0, trim);
    for (float x : {-0.2f, 0.0f, 0.2f}) b.TurnedBox({x, 0.56f, 0}, {0.06f, 0.14f, 0.08f}, 0, trim);
    b.TurnedBox({0, 0.64f, 0}, {0.5f, 0.05f, 0.1f}, 0, trim);
    b.TurnedBox({0.3f, 0.62f, 0}, {0.14f, 0.26f, 0.14f}, 0, body);
    return b.Take();
}

engine::GameObject* Place(engine::Engine& e, engine::GameObject* parent, const std::string& name,
                          engine::MeshDataRef mesh, engine::MaterialRef material) {
    engine::GameObject* o = e.CreateObject(name, parent);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->mesh.shape = engine::MeshShape::Custom;
    r->mesh.data = std::move(mesh);
    r->material = material ? std::move(material) : engine::MakeMaterial(name, Color::White(), 0, 0.3f);
    return o;
}

void Solid(engine::Engine& e, engine::GameObject* zone, Vec3 lo, Vec3 hi) {
    // Beside the zone, not under it: the zone's own box is a trigger.
    engine::GameObject* o = e.CreateObject(zone->name() + "Wall", zone->parent());
    o->transform().SetPosition(zone->transform().TransformPoint((lo + hi) * 0.5f));
    o->transform().SetRotation(zone->transform().rotation());
    o->transform().localScale = hi - lo;
    o->AddComponent<engine::BoxCollider>();
}

}  // namespace fuelrun::landmarks
