#pragma once
// Triangles made by the game itself (the city's merged blocks, props, fuel cans), for
// a MeshRenderer whose shape is Custom. Kept apart from any graphics library: the
// renderer uploads them once and draws them with one indexed call.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/color.h"
#include "engine/math.h"

namespace engine {

// What a pixel's surface pattern is, worked out where it is drawn from the vertex's
// pattern coordinates (u across, v along or up, in metres).
enum class SurfacePattern : int {
    Plain = 0,
    Facade = 1,    // window rows; the ground floor a shop front or doors (variant picks which)
    Road = 2,      // lane lines: u metres across from the middle, v along
    Crossing = 3,  // zebra stripes across the road: u across
    Paving = 4,    // slabs
    Grass = 5,
    Roof = 6,
    Poster = 7,    // a billboard's picture, drawn from u, v in 0..1; variant picks the poster
    Shutter = 8,   // a workshop's roller door
};

struct MeshVertex {
    float x, y, z;
    float nx, ny, nz;
    float shade = 1;                   // brightness of the colour here (dark glass, chrome trim)
    float r = 1, g = 1, b = 1;         // the vertex's own colour (sRGB), times the material's
    float pattern = 0, u = 0, v = 0;   // SurfacePattern + variant * 16, and its coordinates
    // Car finishes in one mesh: `paint` 1 takes the material's colour, metallic and
    // smoothness (times the vertex colour), 0 keeps the vertex's own metallic and
    // smoothness; `glow` is light of its own in the vertex colour, `lamp` the share
    // that brightens with the renderer's lampGlow (brake lights).
    float paint = 1, metallic = 0, smoothness = 0, glow = 0, lamp = 0;
};

// A run of a big mesh's triangles that lie close together and, where they can, face
// the same way, so that a view can leave out the runs that are off screen or that
// show only their backs.
struct MeshPart {
    uint32_t firstIndex = 0, indexCount = 0;
    Vec3 centre, halfSize;  // the axis-aligned box that holds the run
    // The one axis direction every triangle of the run faces, or zero where they differ.
    // An eye with Dot(facing, eye) at or under backOffset sees the back of every one.
    Vec3 facing;
    float backOffset = 0;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle, counter-clockwise seen from outside
    Vec3 centre;                    // of the sphere that holds every vertex, and of the box
    float radius = 0;
    Vec3 halfSize;                  // of the axis-aligned box that holds every vertex
    std::vector<MeshPart> parts;    // empty: the mesh is drawn whole

    void ComputeBounds();
    // Orders the triangles into parts by squares of cellSize metres on the ground and
    // by the way they face.
    void SplitIntoParts(float cellSize);
};

using MeshDataRef = std::shared_ptr<const MeshData>;

// Builds merged meshes out of boxes and quads with their own colours and patterns.
class MeshBuilder {
public:
    struct Face {
        Color color = Color::White();
        SurfacePattern pattern = SurfacePattern::Plain;
        int variant = 0;
        static Face Plain(Color c) { return {c, SurfacePattern::Plain, 0}; }
        // Brighter than white light makes it (lamps, lit signs): the colour times k.
        static Face Lit(Color c, float k) { return {{c.r * k, c.g * k, c.b * k, 1}, SurfacePattern::Plain, 0}; }
    };
    // A quad from four corners counter-clockwise seen from the front; the pattern
    // coordinates of the corners are given as (u, v) pairs.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Face& face, std::array<float, 8> uv = {0, 0, 1, 0, 1, 1, 0, 1});
    // An axis-aligned box from lo to hi; sides take `side`, the top `top`, no bottom.
    // The sides' pattern coordinates count cells of about cellWidth along each wall
    // (rounded to whole cells) and cells of cellHeight up; 0 gives metres. The top's
    // are the world's x and z. firstCell is the v at the foot (an upper part of a
    // building goes on counting its storeys).
    void Box(Vec3 lo, Vec3 hi, const Face& side, const Face& top, float cellWidth = 0, float cellHeight = 0,
             float firstCell = 0);
    // A box turned by `yaw` degrees round the vertical through `centre`.
    void TurnedBox(Vec3 centre, Vec3 size, float yaw, const Face& face);
    // An upright cylinder (trunks, posts, pump hoses) with `segments` sides.
    void Column(Vec3 base, float radius, float height, int segments, const Face& face);
    // An upright cone or a pyramid with `segments` sides (tree crowns).
    void Cone(Vec3 base, float radius, float height, int segments, const Face& face);
    bool empty() const { return data_.vertices.empty(); }
    size_t vertexCount() const { return data_.vertices.size(); }
    // The mesh so far (bounds computed); the builder starts empty again.
    MeshDataRef Take();
    // The same, in parts (see MeshData::SplitIntoParts) for views to cull one by one.
    MeshDataRef TakeInParts(float cellSize);

private:
    MeshData data_;
};

}  // namespace engine
