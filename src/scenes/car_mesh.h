#pragma once
// The cars' meshes, built by code from the car table's silhouettes when first asked
// for and shared from then on: one body mesh per car (paint, trim, grille, lamps,
// mirrors and the cabin inside), its windows apart so they can be drawn see-through,
// and one wheel mesh (tyre, rim, spokes) for every car. Traffic cars use a cheaper
// build: windows as dark glass in the body, no cabin inside, fewer small parts.
//
// Car space: the car stands on y = 0 with its nose towards +z, centred on x = 0, in
// metres.
#include "engine/render/mesh_data.h"
#include "scenes/facet_builder.h"
#include "garage/car_table.h"

namespace fuelrun {

enum class CarDetail { Full, Traffic };

struct CarMeshStyle {
    CarDetail detail = CarDetail::Full;
    bool policeLivery = false;  // white doors and roof with a blue band
    auto operator<=>(const CarMeshStyle&) const = default;
};

struct CarMeshes {
    engine::MeshDataRef body;
    engine::MeshDataRef glass;  // null for traffic: the windows are in the body
};

// Built once per car and style, then shared.
const CarMeshes& CarMeshesFor(const CarRecord& car, CarMeshStyle style = {});
// The wheel of unit diameter and width, its axle along x, the same on both faces.
engine::MeshDataRef WheelMesh(CarDetail detail = CarDetail::Full);

// Where a car's wheel sits (centre of the tyre), in car space.
engine::Vec3 WheelPosition(const CarLook& look, int wheel);
constexpr float kTyreWidth = 0.28f;

}  // namespace fuelrun
