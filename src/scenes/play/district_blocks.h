#pragma once
// What stands on one block of each quarter. The centre: towers on two or four lots,
// an alley through some blocks, now and then an open plaza. The docks: long
// warehouses, container yards with lanes between the stacks, open car parks. The
// houses: a row of gabled houses with front gardens round each block, now and then a
// park. Plazas, car parks, yards and alleys are open ground a car can cut across.
#include <vector>

#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/city_look.h"
#include "scenes/play/city_districts.h"

namespace fuelrun::district_blocks {

// A rectangle on the ground that nothing may be built on (a forecourt).
struct Clearing {
    engine::Vec3 lo, hi;
};

struct BlockBuild {
    engine::Engine& engine;
    engine::GameObject* parent;  // the colliders' parent
    int layer;
    engine::MeshBuilder& ground;  // paving, grass, markings
    engine::MeshBuilder& solid;   // what casts shadows: buildings, stacks
    engine::MeshBuilder& distantSolid;  // and its far build: each building one box
    engine::MeshBuilder& signs;
    engine::MeshBuilder& detail;  // small things (garden trees), near build
    engine::MeshBuilder& distantDetail;  // and their far build
    city_look::CityRandom& rnd;
    engine::Vec3 centre, size;   // the block between the kerbs
    float pavement;
    const std::vector<Clearing>& clearings;
    std::vector<engine::GameObject*>& buildings;
    engine::Vec3 downtown;  // the middle of the centre, where the towers are tallest
    bool open = false;  // leave the block open ground (a plaza) whatever the quarter
};

// A box that the cars hit, not drawn: what is drawn is merged into big meshes.
engine::GameObject* Solid(engine::Engine& e, engine::GameObject* parent, const char* name, engine::Vec3 centre,
                          engine::Vec3 size, int layer);
// A merged mesh drawn under `parent`, kept in parts of about a lot each so a view
// hands the rasteriser only the parts in sight; null when the builder is empty.
engine::MeshRenderer* Drawn(engine::Engine& e, engine::GameObject* parent, const std::string& name,
                            engine::MeshBuilder& b, const engine::MaterialRef& material, int layer, bool casts,
                            bool small);
// Street furniture and other small things: drawn near as built, from the far build
// once a metre of it is under a dozen pixels (about 40 m at optimum, sooner at low).
void DrawSmallDetail(engine::Engine& e, engine::GameObject* parent, const std::string& name, engine::MeshBuilder& near,
                     engine::MeshBuilder& far, const engine::MaterialRef& material, int layer);
// Buildings: their far build (see BlockBuild::distantSolid) once a rooftop unit of
// about two metres is under five pixels, some 250 m off at the window's full size.
void DrawBuildings(engine::Engine& e, engine::GameObject* parent, const std::string& name, engine::MeshBuilder& near,
                   engine::MeshBuilder& far, const engine::MaterialRef& material, int layer);
// True when the footprint lo..hi (x, z) touches none of the clearings.
bool IsClear(const std::vector<Clearing>& clearings, engine::Vec3 lo, engine::Vec3 hi);

void BuildBlock(District d, BlockBuild& b);
// Each quarter's blocks, in a file of its own.
void BuildCentreBlock(BlockBuild& b);
void BuildWaterfrontBlock(BlockBuild& b);
void BuildResidentialBlock(BlockBuild& b);

}  // namespace fuelrun::district_blocks
