#include "scenes/city_builder.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace fuelrun {
namespace {
using engine::Vec3;

// A small seeded generator of our own, so a seed gives the same city everywhere.
struct CityRandom {
    uint32_t state;
    explicit CityRandom(uint32_t seed) : state(seed ? seed : 1) {}
    float Next01() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state >> 8) * (1.0f / 16777216.0f);
    }
    float Range(float a, float b) { return a + (b - a) * Next01(); }
};

engine::GameObject* Slab(engine::Engine& e, engine::GameObject* parent, const char* name, Vec3 centre, Vec3 size,
                         engine::MeshShape shape, engine::MaterialRef material, bool solid, int layer) {
    engine::GameObject* o = e.CreateObject(name, parent);
    o->SetLayer(layer);
    o->transform().localPosition = centre;
    o->transform().localScale = size;
    auto* mesh = o->AddComponent<engine::MeshRenderer>();
    mesh->mesh.shape = shape;
    mesh->material = std::move(material);
    if (solid) o->AddComponent<engine::BoxCollider>();  // unit box, sized by the object's scale
    return o;
}

// Flat surfaces at street level shade nothing that stands on them; leaving them out of
// the shadow map spares filling most of it every frame.
void CastsNoShadow(engine::GameObject* o) { o->GetComponent<engine::MeshRenderer>()->castShadows = false; }
}  // namespace

City BuildCity(engine::Engine& e, const CitySpec& plan) {
    City city;
    CityRandom rnd(plan.seed);
    const platform::RoadGrid& g = plan.grid;
    const float pitch = g.Pitch();
    const float span = pitch * (g.JunctionsX() - 1);
    const float spanZ = pitch * (g.JunctionsZ() - 1);
    city.size = std::max(span, spanZ) + g.roadWidth;
    city.centre = g.origin + Vec3{span * 0.5f, 0, spanZ * 0.5f};

    city.root = e.CreateObject("City");
    auto asphalt = engine::MakeMaterial("asphalt", engine::Color::Rgb(52, 54, 58));
    auto pavement = engine::MakeMaterial("pavement", engine::Color::Rgb(150, 146, 138));
    auto grass = engine::MakeMaterial("grass", engine::Color::Rgb(86, 120, 70));
    auto wall = engine::MakeMaterial("wall", engine::Color::Rgb(120, 110, 100));
    const engine::Color facades[] = {engine::Color::Rgb(196, 180, 160), engine::Color::Rgb(150, 160, 175),
                                     engine::Color::Rgb(210, 200, 190), engine::Color::Rgb(120, 130, 140),
                                     engine::Color::Rgb(180, 140, 120)};
    std::vector<engine::MaterialRef> facadeMats;
    for (size_t i = 0; i < std::size(facades); ++i)
        facadeMats.push_back(engine::MakeMaterial("facade" + std::to_string(i), facades[i]));

    // One flat collider carries every wheel; the drawn surfaces sit on it.
    const float margin = 60;
    Vec3 groundSize{span + 2 * margin, 1, spanZ + 2 * margin};
    engine::GameObject* ground = Slab(e, city.root, "Ground", city.centre + Vec3{0, -0.5f, 0}, groundSize,
                                      engine::MeshShape::Box, grass, true, plan.layer);
    ground->SetTag("Ground");
    CastsNoShadow(ground);

    // Roads along x and along z, and the junction squares.
    const float w = g.roadWidth;
    for (int k = 0; k < g.JunctionsZ(); ++k)
        CastsNoShadow(Slab(e, city.root, "RoadX", g.origin + Vec3{span * 0.5f, 0.01f, k * pitch}, {span + w, 0.02f, w},
             engine::MeshShape::Box, asphalt, false, plan.layer));
    for (int i = 0; i < g.JunctionsX(); ++i)
        CastsNoShadow(Slab(e, city.root, "RoadZ", g.origin + Vec3{i * pitch, 0.011f, spanZ * 0.5f}, {w, 0.02f, spanZ + w},
             engine::MeshShape::Box, asphalt, false, plan.layer));

    // Blocks: a pavement and two to four buildings each.
    for (int bz = 0; bz < g.blocksZ; ++bz)
        for (int bx = 0; bx < g.blocksX; ++bx) {
            Vec3 c = g.origin + Vec3{(bx + 0.5f) * pitch, 0, (bz + 0.5f) * pitch};
            CastsNoShadow(Slab(e, city.root, "Pavement", c + Vec3{0, 0.06f, 0}, {g.blockSize, 0.12f, g.blockSize},
                               engine::MeshShape::Box, pavement, false, plan.layer));
            float inner = g.blockSize - 2 * plan.pavement;
            int lots = rnd.Next01() < 0.5f ? 2 : 4;
            for (int l = 0; l < lots; ++l) {
                Vec3 size, offset;
                if (lots == 2) {
                    size = {inner * 0.5f - 1, 0, inner};
                    offset = {(l - 0.5f) * inner * 0.5f, 0, 0};
                } else {
                    size = {inner * 0.5f - 1, 0, inner * 0.5f - 1};
                    offset = {((l % 2) - 0.5f) * inner * 0.5f, 0, ((l / 2) - 0.5f) * inner * 0.5f};
                }
                size.y = rnd.Range(plan.buildingMinHeight, plan.buildingMaxHeight);
                auto& mat = facadeMats[size_t(rnd.Next01() * facadeMats.size()) % facadeMats.size()];
                engine::GameObject* b = Slab(e, city.root, "Building", c + offset + Vec3{0, size.y * 0.5f, 0}, size,
                                             engine::MeshShape::Box, mat, true, plan.layer);
                city.buildings.push_back(b);
            }
        }

    // Walls round the outer roads keep the cars in town.
    const float wallH = 3, wallT = 1;
    const float half = w * 0.5f + 1;
    Vec3 lo = g.origin - Vec3{half, 0, half};
    Vec3 hi = g.origin + Vec3{span + half, 0, spanZ + half};
    float lenX = hi.x - lo.x, lenZ = hi.z - lo.z;
    Slab(e, city.root, "Wall", {city.centre.x, wallH * 0.5f, lo.z - wallT * 0.5f}, {lenX + 2 * wallT, wallH, wallT},
         engine::MeshShape::Box, wall, true, plan.layer);
    Slab(e, city.root, "Wall", {city.centre.x, wallH * 0.5f, hi.z + wallT * 0.5f}, {lenX + 2 * wallT, wallH, wallT},
         engine::MeshShape::Box, wall, true, plan.layer);
    Slab(e, city.root, "Wall", {lo.x - wallT * 0.5f, wallH * 0.5f, city.centre.z}, {wallT, wallH, lenZ},
         engine::MeshShape::Box, wall, true, plan.layer);
    Slab(e, city.root, "Wall", {hi.x + wallT * 0.5f, wallH * 0.5f, city.centre.z}, {wallT, wallH, lenZ},
         engine::MeshShape::Box, wall, true, plan.layer);

    engine::GameObject* roadsObject = e.CreateObject("Roads", city.root);
    city.roads = roadsObject->AddComponent<platform::RoadNetwork>();
    city.roads->BuildGrid(g);

    // The start: halfway along a road lane near the middle of town, facing along it.
    int lane = 0;
    float bestDistance = 1e9f;
    for (int i = 0; i < city.roads->laneCount(); ++i) {
        const platform::Lane& l = city.roads->lane(i);
        if (l.connector) continue;
        float d = Distance(city.roads->PointAt(i, l.length * 0.5f), city.centre);
        if (d < bestDistance) bestDistance = d, lane = i;
    }
    Vec3 dir;
    Vec3 at = city.roads->PointAt(lane, city.roads->lane(lane).length * 0.5f, &dir);
    city.startMarker = e.CreateObject("carStartPosition", city.root);
    city.startMarker->transform().localPosition = at + Vec3{0, 0.05f, 0};
    city.startMarker->transform().localRotation = engine::LookRotation(dir);
    return city;
}

}  // namespace fuelrun
