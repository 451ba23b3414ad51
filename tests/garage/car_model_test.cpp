// The cars' models: their meshes built by code from the car table, and the model
// builder shared by the showcase, the play scene's templates, the police and traffic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/engine.h"
#include "garage/car_table.h"
#include "garage/paint_colors.h"
#include "scenes/car_model.h"
#include "scenes/garage/showroom_meshes.h"

using namespace fuelrun;

namespace {
// Checks the generated car, wheel and showroom meshes by measuring their vertices, and checks that
// BuildCarModel assembles the car meshes into objects of the right size and place. The helpers
// here reduce a mesh to a bounding box, a triangle count or a side profile, and the tests compare
// these with the look data of each car in the table. CarMeshesFor and WheelMesh are expected to
// hand out shared meshes, so several checks compare addresses and not contents. Cars point along
// +z, with their left side at negative x.
engine::Vec3 Pos(const engine::MeshVertex& v) { return {v.x, v.y, v.z}; }

// Starts inside out, with lo above hi, so the first point added sets both corners. A mesh without
// vertices leaves it that way.
struct Bounds {
    engine::Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    void Add(engine::Vec3 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
};

Bounds BoundsOf(const engine::MeshData& m) {
    Bounds b;
    for (const auto& v : m.vertices) b.Add(Pos(v));
    return b;
}

// Every index points at a vertex, every normal is a unit vector, and every triangle's
// corners run counter-clockwise round its normal seen from outside (else the renderer
// culls it as a back face).
size_t Triangles(const engine::MeshData& m) { return m.indices.size() / 3; }

// The ASSERT checks return from this helper only, so a calling test carries on with its next mesh
// after a failure.
void ExpectWellFormed(const engine::MeshData& m, const std::string& name) {
    ASSERT_FALSE(m.indices.empty()) << name;
    ASSERT_EQ(m.indices.size() % 3, 0u) << name;
    int wrong = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        // All three indices are checked before any of them is used to fetch a vertex below.
        for (int k = 0; k < 3; ++k) ASSERT_LT(m.indices[i + k], m.vertices.size()) << name;
        const auto &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]], &c = m.vertices[m.indices[i + 2]];
        engine::Vec3 winding = engine::Cross(Pos(b) - Pos(a), Pos(c) - Pos(a));
        // The three corner normals are summed, not averaged, since only the sign of the dot
        // product counts. A triangle without area has a zero cross product and is counted as wrong
        // too.
        engine::Vec3 n{a.nx + b.nx + c.nx, a.ny + b.ny + c.ny, a.nz + b.nz + c.nz};
        if (engine::Dot(winding, n) <= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << name << ": triangles wound against their normals";
    for (const auto& v : m.vertices) {
        EXPECT_NEAR(std::sqrt(v.nx * v.nx + v.ny * v.ny + v.nz * v.nz), 1, 1e-3) << name;
        // The mesh's bounding sphere has to hold every vertex, within a small rounding margin.
        EXPECT_LE(engine::Distance(Pos(v), m.centre), m.radius + 1e-4f) << name;
    }
}

// The height of the body's top along its length: twelve samples from nose to tail, as
// shares of the car's length and height, so two cars differ only in their shape.
std::array<float, 12> SideView(const CarRecord& car) {
    const engine::MeshData& body = *CarMeshesFor(car).body;
    const engine::MeshData& glass = *CarMeshesFor(car).glass;
    // A slot that no vertex falls into keeps the height 0.
    std::array<float, 12> top{};
    auto add = [&](const engine::MeshData& m) {
        for (const auto& v : m.vertices) {
            if (std::fabs(v.x) > car.look.width * 0.3f) continue;  // the middle of the car, not mirrors or wings
            // For a car 4 long, z = 2 at the nose gives slot 0, z = 0 gives 6, and z = -2 at the
            // tail gives 12, which the clamp brings back to 11. The clamp also catches parts that
            // reach a little past the nominal length.
            int slot = std::clamp(static_cast<int>((car.look.length / 2 - v.z) / car.look.length * 12), 0, 11);
            top[slot] = std::max(top[slot], v.y / car.look.height);
        }
    };
    // Body and glass fill the same array, so each slot holds whichever of the two is higher there.
    add(body);
    add(glass);
    return top;
}
}  // namespace

TEST(CarModel, EveryCarStandsOnItsWheelsWithinItsOwnBody) {
    engine::Engine e;
    for (const CarRecord& car : Cars()) {
        SCOPED_TRACE("car " + std::to_string(car.number));
        engine::GameObject* root = e.CreateObject("car");
        std::array<engine::GameObject*, 4> wheels{};
        CarModelOptions options;
        options.wheels = &wheels;
        engine::MeshRenderer* body = BuildCarModel(e, root, car, options);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->gameObject().name(), "Body");
        EXPECT_EQ(body->gameObject().parent(), root);
        EXPECT_EQ(body->material->name, "car" + std::to_string(car.number) + "_GreenMat") << "green unless told";
        ASSERT_EQ(body->mesh.shape, engine::MeshShape::Custom);
        // Compares the pointers: a second mesh with equal contents would fail.
        EXPECT_EQ(body->mesh.data, CarMeshesFor(car).body) << "one body mesh per car, shared";

        Bounds b = BoundsOf(*body->mesh.data);
        EXPECT_GT(b.lo.y, 0) << "the body clears the ground";
        EXPECT_NEAR(b.hi.y, car.look.height, 0.08f);
        EXPECT_NEAR(b.hi.z - b.lo.z, car.look.length, 0.25f);
        EXPECT_LE(b.hi.x, car.look.width / 2 + 0.16f) << "mirrors stand out a little, no more";
        for (int w = 0; w < 4; ++w) {
            ASSERT_NE(wheels[w], nullptr);
            const engine::Transform& t = wheels[w]->transform();
            auto* r = wheels[w]->GetComponent<engine::MeshRenderer>();
            EXPECT_EQ(r->mesh.data, WheelMesh()) << "every wheel shares one mesh";
            // The wheel mesh is one unit across, so its scale is the diameter and half of it the
            // radius.
            float radius = t.localScale.y / 2;
            EXPECT_NEAR(radius, car.look.wheelRadius, 1e-5);
            EXPECT_NEAR(t.localPosition.y - radius, 0, 1e-5) << "the tyre touches the ground";
            // Measured from the wheel's centre to its outer edge along the car, which must not
            // pass half the car's length.
            EXPECT_LE(std::fabs(t.localPosition.z) + radius, car.look.length / 2) << "inside the bumpers";
            EXPECT_LE(std::fabs(t.localPosition.x) + t.localScale.x / 2, car.look.width / 2 + 0.05f);
            // Indices 0 and 1 are the front pair and 2 and 3 the rear, with even numbers on the
            // left: 0 is front left and 3 is rear right.
            EXPECT_EQ(t.localPosition.z > 0, w < 2) << "front wheels first";
            EXPECT_EQ(t.localPosition.x < 0, w % 2 == 0) << "left before right";
        }
        auto* glass = root->FindChild("Glass");
        ASSERT_NE(glass, nullptr);
        EXPECT_LT(glass->GetComponent<engine::MeshRenderer>()->material->color.a, 1) << "the windows are see-through";
        EXPECT_GE(glass->GetComponent<engine::MeshRenderer>()->material->color.a, 0.5f) << "...and still cast shadow";
        for (auto* part : root->children())
            EXPECT_FALSE(part->GetComponent<engine::MeshRenderer>()->reflected) << part->name() << " reflects itself";
    }
}

TEST(CarModel, TheGivenPaintBodyNameAndStyleAreUsed) {
    engine::Engine e;
    const CarRecord& car = *FindCar(29);
    CarModelOptions options;
    // The same material object must end up on the body, not one made afresh from the same colour.
    options.paint = MakePaintMaterial(car, PaintColorIndex("chrome"));
    options.bodyName = "car_29_body";
    engine::GameObject* root = e.CreateObject("car_29");
    engine::MeshRenderer* body = BuildCarModel(e, root, car, options);
    EXPECT_EQ(body->gameObject().name(), "car_29_body");
    EXPECT_EQ(body->material, options.paint);
    EXPECT_EQ(body->material->metallic, 1.0f);

    // The options are reused, so the paint and body name from above still apply and only the level
    // of detail changes.
    options.style.detail = CarDetail::Traffic;
    engine::GameObject* traffic = e.CreateObject("traffic");
    EXPECT_EQ(BuildCarModel(e, traffic, car, options)->mesh.data, CarMeshesFor(car, {CarDetail::Traffic}).body);
    EXPECT_EQ(traffic->FindChild("Glass"), nullptr) << "traffic windows are in the body";
    // No wheel array was asked for in these options, so the wheel is looked up by its name.
    EXPECT_EQ(traffic->FindChild("Wheel_RR")->GetComponent<engine::MeshRenderer>()->mesh.data,
              WheelMesh(CarDetail::Traffic));
}

TEST(CarMeshes, EveryMeshIsWellFormedAndTrafficCostsLess) {
    for (const CarRecord& car : Cars()) {
        SCOPED_TRACE("car " + std::to_string(car.number));
        const CarMeshes& full = CarMeshesFor(car);
        const CarMeshes& traffic = CarMeshesFor(car, {CarDetail::Traffic});
        // The second member of the style turns on the police livery.
        const CarMeshes& police = CarMeshesFor(car, {CarDetail::Full, true});
        ExpectWellFormed(*full.body, "body");
        ExpectWellFormed(*full.glass, "glass");
        ExpectWellFormed(*traffic.body, "traffic body");
        ExpectWellFormed(*police.body, "police body");
        EXPECT_EQ(traffic.glass, nullptr);
        // Traffic windows are part of the body mesh, so the fair comparison is with the full body
        // and glass together.
        EXPECT_LT(Triangles(*traffic.body), Triangles(*full.body) + Triangles(*full.glass));
        // Asking again after the traffic and police variants were fetched must still give the same
        // object, so a reference taken earlier stays good.
        EXPECT_EQ(&CarMeshesFor(car), &full) << "built once";
    }
    ExpectWellFormed(*WheelMesh(), "wheel");
    ExpectWellFormed(*WheelMesh(CarDetail::Traffic), "traffic wheel");
    EXPECT_LT(Triangles(*WheelMesh(CarDetail::Traffic)), Triangles(*WheelMesh()));
}

TEST(CarMeshes, LampsGlowAtTheRightEndsAndOnlyTheTailLampsBrake) {
    for (const CarRecord& car : Cars()) {
        SCOPED_TRACE("car " + std::to_string(car.number));
        for (CarDetail detail : {CarDetail::Full, CarDetail::Traffic}) {
            const engine::MeshData& body = *CarMeshesFor(car, {detail}).body;
            // Both start at impossible extremes. If no brake lamp is found, brakeRear stays at 1e9
            // and the check after the loop fails.
            float headFront = -1e9f, brakeRear = 1e9f;
            int headLeft = 0, headRight = 0;
            for (const auto& v : body.vertices) {
                // Headlamps are the glowing vertices whose lamp value is 0; a lamp value above 0
                // marks a brake lamp. On a car 4 long, the first must lie beyond z = 1.6 and the
                // second behind z = -1.6.
                if (v.glow > 0 && v.lamp == 0) {
                    headFront = std::max(headFront, v.z);
                    (v.x < 0 ? headLeft : headRight)++;
                    EXPECT_GT(v.z, car.look.length * 0.4f) << "a headlamp away from the nose";
                }
                if (v.lamp > 0) {
                    brakeRear = std::min(brakeRear, v.z);
                    EXPECT_LT(v.z, -car.look.length * 0.4f) << "a brake lamp away from the tail";
                    EXPECT_GT(v.r, 2 * v.g) << "brake lamps are red";
                }
            }
            EXPECT_GT(headLeft, 0);
            EXPECT_GT(headRight, 0);
            EXPECT_LT(brakeRear, 0) << "the car has brake lamps";
        }
    }
}

TEST(CarMeshes, ElevenSilhouettesEachItsOwnClassGrowingWithThePrice) {
    engine::Engine e;
    std::set<std::string> classes;
    const auto& cars = Cars();
    for (size_t i = 0; i < cars.size(); ++i) {
        classes.insert(cars[i].look.shape.className);
        auto a = SideView(cars[i]);
        // Starting at i + 1 compares each pair once and keeps a car from being compared with
        // itself.
        for (size_t j = i + 1; j < cars.size(); ++j) {
            auto b = SideView(cars[j]);
            float differ = 0;
            for (int k = 0; k < 12; ++k) differ = std::max(differ, std::fabs(a[k] - b[k]));
            // The side views are shares of each car's own height, so two cars of one shape but
            // different size would look equal there. Height is therefore compared separately: 1.3
            // against 1.2 differs by about 0.077, which is enough alone.
            float size = std::fabs(cars[i].look.height - cars[j].look.height) / cars[i].look.height;
            EXPECT_GT(std::max(differ, size), 0.05f)
                << "cars " << cars[i].number << " and " << cars[j].number << " look alike from the side";
        }
    }
    // The set drops repeats, so equal sizes mean that no two cars share a class name.
    EXPECT_EQ(classes.size(), cars.size());
    // The three dearest cars take more road than any of the three cheapest, and sit lower.
    auto price = [](const CarRecord& c) { return c.number == 1 ? 0 : CarUpgradeManager::Instance()->*c.price; };
    // Holds pointers, so the sort leaves the car table in its own order. The price is a pointer to
    // member read from the upgrade manager; car 1 counts as 0 without being looked up.
    std::vector<const CarRecord*> byPrice;
    for (const auto& c : cars) byPrice.push_back(&c);
    std::sort(byPrice.begin(), byPrice.end(), [&](auto* a, auto* b) { return price(*a) < price(*b); });
    // Positions 8 to 10 are the last three of eleven cars, so these bounds have to follow if the
    // table changes length.
    for (int cheap = 0; cheap < 3; ++cheap)
        for (int dear = 8; dear < 11; ++dear) {
            const CarLook &c = byPrice[cheap]->look, &d = byPrice[dear]->look;
            EXPECT_GT(d.length * d.width, c.length * c.width) << byPrice[dear]->number << " vs " << byPrice[cheap]->number;
            EXPECT_LT(d.height, c.height);
        }
}

TEST(CarMeshes, ThePoliceLiveryIsWhiteOnTheSidesAndRoof) {
    const CarRecord& car = *FindCar(23);
    // Counts vertices, not triangles, that have no paint share and are nearly white in their own
    // colour. With side set it takes those facing left or right, otherwise those facing up.
    auto whiteOwnFaces = [](const engine::MeshData& m, bool side) {
        int n = 0;
        for (const auto& v : m.vertices)
            if (v.paint == 0 && v.r > 0.9f && v.g > 0.9f && v.b > 0.9f && (side ? std::fabs(v.nx) > 0.9f : v.ny > 0.9f))
                ++n;
        return n;
    };
    // The plain car must have no such vertices on its sides, which shows that the count below
    // comes from the livery and not from some white trim.
    EXPECT_EQ(whiteOwnFaces(*CarMeshesFor(car).body, true), 0);
    EXPECT_GT(whiteOwnFaces(*CarMeshesFor(car, {CarDetail::Full, true}).body, true), 0);
    EXPECT_GT(whiteOwnFaces(*CarMeshesFor(car, {CarDetail::Full, true}).body, false), 0);
}

TEST(CarMeshes, TheWheelIsTheSameOnBothFacesAndShowsItsSpin) {
    const engine::MeshData& wheel = *WheelMesh();
    Bounds b = BoundsOf(wheel);
    EXPECT_NEAR(b.lo.x, -b.hi.x, 1e-4);
    // The radius of 0.5 is what lets the car model scale a wheel by its diameter.
    EXPECT_NEAR(b.hi.y, 0.5f, 0.01f);
    EXPECT_LE(wheel.radius, 0.72f);
    EXPECT_NEAR(wheel.centre.Length(), 0, 1e-4) << "the wheel turns about its own centre";
    // Bright rim metal on both faces, in spokes: it is not the same at every angle.
    std::array<int, 2> rimFaces{};
    // Ten sectors of 36 degrees each. The angle is shifted from -pi..pi to 0..1 and multiplied by
    // 10, so an angle of 0 lands in sector 5; exactly pi would give 10, which the remainder folds
    // back to 0.
    std::array<int, 10> spokeAngles{};
    for (const auto& v : wheel.vertices) {
        // Keeps only metal well away from the middle plane, so that each vertex belongs clearly to
        // one face or the other.
        if (v.metallic < 0.5f || std::fabs(v.x) < 0.36f) continue;
        // The comparison serves as the index: 0 for the face at negative x, 1 for the one at
        // positive x.
        rimFaces[v.x > 0]++;
        float r = std::sqrt(v.y * v.y + v.z * v.z);
        // Leaves out the hub and the outer ring, so that only the zone between them is counted by
        // angle.
        if (r > 0.05f && r < 0.31f)
            spokeAngles[static_cast<size_t>((std::atan2(v.z, v.y) + 3.14159265f) / (2 * 3.14159265f) * 10) % 10]++;
    }
    EXPECT_GT(rimFaces[0], 0);
    EXPECT_EQ(rimFaces[0], rimFaces[1]);
    // An even ring would give all sectors about the same count, a ratio near 1, and its turning
    // could not be seen.
    EXPECT_GE(*std::max_element(spokeAngles.begin(), spokeAngles.end()),
              1.5 * *std::min_element(spokeAngles.begin(), spokeAngles.end()));
}

// The showroom's round shapes: many sides, so the turntable's edge and the backdrop's
// sweep stay smooth, and nothing sticks out where the orbit camera goes.
TEST(Showroom, TheTurntableEdgeIsRoundAndTheRoomClosedAroundIt) {
    auto table = garage_scene::TurntableMesh(3.75f, 0.2f);
    auto room = garage_scene::BackdropMesh(16, 9);
    ExpectWellFormed(*table, "turntable");
    ExpectWellFormed(*room, "showroom");
    // Points on the rim at many angles: the edge has at least 64 corners round it.
    std::set<int> rimAngles;
    // Angles are rounded to thousandths of a radian, so vertices stacked at one corner of the rim
    // count once. With 64 even corners, neighbours lie about 98 thousandths apart and do not
    // merge.
    for (const auto& v : table->vertices)
        if (std::hypot(v.x, v.z) > 3.7f) rimAngles.insert(static_cast<int>(std::lround(std::atan2(v.z, v.x) * 1000)));
    EXPECT_GE(rimAngles.size(), 64u);
    Bounds t = BoundsOf(*table), r = BoundsOf(*room);
    EXPECT_NEAR(t.hi.y, 0.2f, 1e-4);
    EXPECT_NEAR(t.hi.x, 3.75f, 0.01f);
    // Together with the next check, the room has to reach from the floor level or below up to its
    // full height of 9.
    EXPECT_LE(r.lo.y, 0.0f);
    EXPECT_GE(r.hi.y, 9.0f);
    EXPECT_NEAR(r.hi.x, 16, 0.01f);
    EXPECT_NEAR(r.lo.z, -16, 0.01f);
}
