#include "scenes/play/district_blocks.h"

#include "engine/physics/collider.h"

namespace fuelrun::district_blocks {

engine::GameObject* Solid(engine::Engine& e, engine::GameObject* parent, const char* name, engine::Vec3 centre,
                          engine::Vec3 size, int layer) {
    engine::GameObject* o = e.CreateObject(name, parent);
    o->SetLayer(layer);
    o->transform().localPosition = centre;
    o->transform().localScale = size;
    o->AddComponent<engine::BoxCollider>();  // unit box, sized by the object's scale
    return o;
}

// A software rasteriser runs the vertex work of every triangle it is given: parts of
// about a building's lot, one per way their faces look, let a view leave out what it
// cannot see.
constexpr float kPartCell = 30;

engine::MeshRenderer* Drawn(engine::Engine& e, engine::GameObject* parent, const std::string& name,
                            engine::MeshBuilder& b, const engine::MaterialRef& material, int layer, bool casts,
                            bool small) {
    if (b.empty()) return nullptr;
    engine::GameObject* o = e.CreateObject(name, parent);
    o->SetLayer(layer);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->mesh.shape = engine::MeshShape::Custom;
    r->mesh.data = b.TakeInParts(kPartCell);
    r->material = material;
    r->castShadows = casts;
    r->staticGeometry = true;
    r->smallDetail = small;
    return r;
}

void DrawSmallDetail(engine::Engine& e, engine::GameObject* parent, const std::string& name, engine::MeshBuilder& near,
                     engine::MeshBuilder& far, const engine::MaterialRef& material, int layer) {
    engine::MeshRenderer* r = Drawn(e, parent, name, near, material, layer, true, true);
    if (!r) return;
    r->mesh.distantData = far.TakeInParts(kPartCell);
    r->mesh.distantBelowPixels = 12;
    r->mesh.distantFeatureSize = 1;
}

void DrawBuildings(engine::Engine& e, engine::GameObject* parent, const std::string& name, engine::MeshBuilder& near,
                   engine::MeshBuilder& far, const engine::MaterialRef& material, int layer) {
    engine::MeshRenderer* r = Drawn(e, parent, name, near, material, layer, true, false);
    if (!r || far.empty()) return;
    r->mesh.distantData = far.TakeInParts(kPartCell);
    r->mesh.distantBelowPixels = 5;
    r->mesh.distantFeatureSize = 2;
}

bool IsClear(const std::vector<Clearing>& clearings, engine::Vec3 lo, engine::Vec3 hi) {
    for (const Clearing& c : clearings)
        if (lo.x < c.hi.x && hi.x > c.lo.x && lo.z < c.hi.z && hi.z > c.lo.z) return false;
    return true;
}

void BuildBlock(District d, BlockBuild& b) {
    city_look::Pavement(b.ground, b.centre, b.size.x, b.size.z);
    if (b.open) return;
    switch (d) {
        case District::Waterfront: BuildWaterfrontBlock(b); break;
        case District::Residential: BuildResidentialBlock(b); break;
        case District::Centre:
        case District::Ring: BuildCentreBlock(b); break;
    }
}

}  // namespace fuelrun::district_blocks
