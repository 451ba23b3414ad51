#include "scenes/city_builder.h"

#include <map>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/city_look.h"
#include "scenes/play/district_blocks.h"

namespace fuelrun {
namespace {
using engine::Vec3;
using city_look::CityRandom;

// The city is drawn one block to a piece (each kept in parts, see Drawn).
constexpr int kBlocksPerPiece = 1;

using district_blocks::Drawn;
using district_blocks::Solid;

// The signs are meshes of their own: their posters are the dearest pattern to draw,
// and a program that holds them is then used only where they are.
struct Piece {
    engine::MeshBuilder ground, solid, signs;
};
}  // namespace

int PlaceStartMarker(engine::Engine& e, City& city, Vec3 near) {
    // Halfway along the road lane nearest `near`, facing along it.
    int lane = 0;
    float bestDistance = 1e9f;
    for (int i = 0; i < city.roads->laneCount(); ++i) {
        const platform::Lane& l = city.roads->lane(i);
        if (l.connector) continue;
        float d = Distance(city.roads->PointAt(i, l.length * 0.5f), near);
        if (d < bestDistance) bestDistance = d, lane = i;
    }
    Vec3 dir;
    Vec3 at = city.roads->PointAt(lane, city.roads->lane(lane).length * 0.5f, &dir);
    city.startMarker = e.CreateObject("carStartPosition", city.root);
    city.startMarker->transform().localPosition = at + Vec3{0, 0.05f, 0};
    city.startMarker->transform().localRotation = engine::LookRotation(dir);
    return lane;
}

City BuildCity(engine::Engine& e, const CityOptions& plan) {
    if (plan.districts) return BuildDistrictCity(e, plan);
    City city;
    CityRandom rnd(plan.seed);
    const platform::RoadGrid& g = plan.grid;
    const float pitch = g.Pitch();
    const float span = pitch * (g.JunctionsX() - 1);
    const float spanZ = pitch * (g.JunctionsZ() - 1);
    city.size = std::max(span, spanZ) + g.roadWidth;
    city.centre = g.origin + Vec3{span * 0.5f, 0, spanZ * 0.5f};

    city.root = e.CreateObject("City");
    auto surface = engine::MakeMaterial("city", engine::Color::White(), 0, 0.15f);
    std::map<std::pair<int, int>, Piece> pieces;
    auto pieceAt = [&](Vec3 p) -> Piece& {
        int i = static_cast<int>(std::floor((p.x - g.origin.x) / (pitch * kBlocksPerPiece)));
        int k = static_cast<int>(std::floor((p.z - g.origin.z) / (pitch * kBlocksPerPiece)));
        return pieces[{std::clamp(i, 0, (g.blocksX - 1) / kBlocksPerPiece), std::clamp(k, 0, (g.blocksZ - 1) / kBlocksPerPiece)}];
    };

    // One flat collider carries every wheel; the drawn surfaces sit on it.
    const float margin = 60;
    Vec3 groundSize{span + 2 * margin, 1, spanZ + 2 * margin};
    Solid(e, city.root, "Ground", city.centre + Vec3{0, -0.5f, 0}, groundSize, plan.layer)->SetTag("Ground");
    engine::MeshBuilder grass;
    city_look::Flat(grass, city.centre.x - groundSize.x * 0.5f, city.centre.z - groundSize.z * 0.5f,
                    city.centre.x + groundSize.x * 0.5f, city.centre.z + groundSize.z * 0.5f, -0.03f,
                    {engine::Color::Rgb(92, 132, 72), engine::SurfacePattern::Grass, 0},
                    [](float x, float z) { return std::pair{x, z}; });
    // Only the ring outside the walls shows of it: the rest keeps the sky out of any
    // seam between the streets' pieces.
    if (engine::MeshRenderer* r = Drawn(e, city.root, "CityGrass", grass, surface, plan.layer, false, false))
        r->underlay = true;

    // Roads between the junctions, with crossings at their ends, and the junctions.
    const float w = g.roadWidth;
    auto junction = [&](int i, int k) { return g.origin + Vec3{i * pitch, 0, k * pitch}; };
    for (int k = 0; k < g.JunctionsZ(); ++k)
        for (int i = 0; i < g.JunctionsX(); ++i) {
            Vec3 j = junction(i, k);
            city_look::Junction(pieceAt(j).ground, j, w);
            if (i + 1 < g.JunctionsX()) {
                Vec3 a = j + Vec3{w * 0.5f, 0, 0}, b = junction(i + 1, k) - Vec3{w * 0.5f, 0, 0};
                city_look::RoadStretch(pieceAt((a + b) * 0.5f).ground, a, b, w, true);
            }
            if (k + 1 < g.JunctionsZ()) {
                Vec3 a = j + Vec3{0, 0, w * 0.5f}, b = junction(i, k + 1) - Vec3{0, 0, w * 0.5f};
                city_look::RoadStretch(pieceAt((a + b) * 0.5f).ground, a, b, w, false);
            }
        }

    // Blocks: a pavement, two to four buildings and the furniture along the kerbs.
    int blockIndex = 0;
    for (int bz = 0; bz < g.blocksZ; ++bz)
        for (int bx = 0; bx < g.blocksX; ++bx, ++blockIndex) {
            Vec3 c = g.origin + Vec3{(bx + 0.5f) * pitch, 0, (bz + 0.5f) * pitch};
            Piece& piece = pieceAt(c);
            city_look::Pavement(piece.ground, c, g.blockSize);
            float inner = g.blockSize - 2 * plan.pavement;
            int lots = rnd.Next01() < 0.5f ? 2 : 4;
            float lowest = 1e9f;
            Vec3 lowestAt;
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
                engine::GameObject* b = Solid(e, city.root, "Building", c + offset + Vec3{0, size.y * 0.5f, 0}, size,
                                              plan.layer);
                city.buildings.push_back(b);
                Vec3 at = c + offset;
                city_look::Building(piece.solid,
                                    {{at.x - size.x * 0.5f, 0, at.z - size.z * 0.5f},
                                     {at.x + size.x * 0.5f, size.y, at.z + size.z * 0.5f}},
                                    rnd);
                if (size.y < lowest) lowest = size.y, lowestAt = at;
            }
            // Some blocks carry a billboard with one of the game's posters on their
            // lowest roof, facing a road.
            if (rnd.Next01() < 0.45f) {
                float yaw = static_cast<float>(rnd.Below(4)) * 90.0f;
                Vec3 foot{lowestAt.x, lowest + 0.5f, lowestAt.z};
                city_look::Billboard(piece.signs, foot, yaw, 9, 4.5f, 1.5f, rnd.Below(4));
            }
            city_look::FurnitureMeshes furniture;
            city_look::StreetFurniture(furniture, c, g.blockSize, plan.pavement, rnd);
            for (size_t side = 0; side < furniture.sides.size(); ++side)
                district_blocks::DrawSmallDetail(
                    e, city.root, "CityProps_" + std::to_string(blockIndex) + "_" + std::to_string(side),
                    furniture.sides[side], furniture.distantSides[side], surface, plan.layer);
        }

    // Walls round the outer roads keep the cars in town.
    const float wallH = 3, wallT = 1;
    const float half = w * 0.5f + 1;
    Vec3 lo = g.origin - Vec3{half, 0, half};
    Vec3 hi = g.origin + Vec3{span + half, 0, spanZ + half};
    float lenX = hi.x - lo.x, lenZ = hi.z - lo.z;
    const std::pair<Vec3, Vec3> walls[4] = {
        {{city.centre.x, wallH * 0.5f, lo.z - wallT * 0.5f}, {lenX + 2 * wallT, wallH, wallT}},
        {{city.centre.x, wallH * 0.5f, hi.z + wallT * 0.5f}, {lenX + 2 * wallT, wallH, wallT}},
        {{lo.x - wallT * 0.5f, wallH * 0.5f, city.centre.z}, {wallT, wallH, lenZ}},
        {{hi.x + wallT * 0.5f, wallH * 0.5f, city.centre.z}, {wallT, wallH, lenZ}},
    };
    engine::MeshBuilder wallMesh;
    engine::MeshBuilder::Face concrete{engine::Color::Rgb(150, 140, 128), engine::SurfacePattern::Paving, 0};
    for (const auto& [centre, size] : walls) {
        Solid(e, city.root, "Wall", centre, size, plan.layer);
        wallMesh.Box(centre - size * 0.5f, centre + size * 0.5f, concrete, concrete);
    }
    Drawn(e, city.root, "CityWalls", wallMesh, surface, plan.layer, true, false);

    int pieceIndex = 0;
    for (auto& [key, piece] : pieces) {
        std::string n = std::to_string(pieceIndex++);
        Drawn(e, city.root, "CityStreets_" + n, piece.ground, surface, plan.layer, false, false);
        Drawn(e, city.root, "CityBuildings_" + n, piece.solid, surface, plan.layer, true, false);
        Drawn(e, city.root, "CitySigns_" + n, piece.signs, surface, plan.layer, true, false);
    }

    engine::GameObject* roadsObject = e.CreateObject("Roads", city.root);
    city.roads = roadsObject->AddComponent<platform::RoadNetwork>();
    city.roads->BuildGrid(g);

    PlaceStartMarker(e, city, city.centre);
    return city;
}

}  // namespace fuelrun
