#pragma once
// Builds the cars' meshes face by face, each face with a finish (paint, rubber, chrome,
// glass, lamps). Faces are flat (one normal each, from their winding: counter-clockwise
// seen from outside), which gives the low-poly look its crisp bevels.
#include <string>
#include <vector>

#include "engine/render/mesh_data.h"

namespace fuelrun {

// What a part is made of; see engine::MeshVertex for what each field does.
struct Finish {
    engine::Color tint = engine::Color::White();
    float paint = 1;
    float metallic = 0;
    float smoothness = 0.4f;
    float glow = 0;
    float lamp = 0;
};

class FacetBuilder {
public:
    void SetFinish(const Finish& finish) { finish_ = finish; }

    void Triangle(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c);
    void Quad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d) { Polygon({a, b, c, d}); }
    // A convex polygon, its corners in order (counter-clockwise from outside).
    void Polygon(const std::vector<engine::Vec3>& corners);
    // The same, wound so the face looks along `outward` (for parts whose corners are
    // easier to give in a plane than round the face).
    void QuadFacing(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, engine::Vec3 outward) {
        PolygonFacing({a, b, c, d}, outward);
    }
    void PolygonFacing(std::vector<engine::Vec3> corners, engine::Vec3 outward);
    // A face with its own normal per corner, for smooth curved parts (tyres).
    void SmoothQuad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, engine::Vec3 na, engine::Vec3 nb,
                    engine::Vec3 nc, engine::Vec3 nd);
    // An axis-aligned box between two corners.
    void Box(engine::Vec3 lo, engine::Vec3 hi);
    // Six faces between a bottom and a top quadrilateral (corners: back-left, back-right,
    // front-right, front-left), for tapered and slanted blocks.
    void Block(const engine::Vec3 (&bottom)[4], const engine::Vec3 (&top)[4]);
    // Everything another mesh holds, moved by offset and mirrored in x when asked.
    void Append(const engine::MeshData& other, engine::Vec3 offset = {}, bool mirrorX = false);

    const engine::MeshData& data() const { return data_; }
    // The mesh so far with its bounds; the builder starts empty again.
    engine::MeshDataRef Take();

private:
    std::uint32_t Vertex(engine::Vec3 p, engine::Vec3 n);
    engine::MeshData data_;
    Finish finish_;
};

}  // namespace fuelrun
