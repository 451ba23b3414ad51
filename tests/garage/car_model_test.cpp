// The car model builder shared by the showcase and the play scene's car templates.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/engine.h"
#include "garage/car_table.h"
#include "garage/paint_colors.h"
#include "scenes/car_model.h"

using namespace fuelrun;

TEST(CarModel, EveryCarStandsOnItsWheelsWithinItsOwnBody) {
    engine::Engine e;
    std::set<int> variants;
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
        EXPECT_EQ(body->mesh.shape, engine::MeshShape::CarBody);
        EXPECT_EQ(body->mesh.params, car.look.bodyParams);
        EXPECT_EQ(body->material->name, "car" + std::to_string(car.number) + "_GreenMat") << "green unless told";
        variants.insert(body->mesh.variant);

        const engine::Transform& b = body->transform();
        EXPECT_GT(b.localPosition.y - b.localScale.y / 2, 0) << "the body clears the ground";
        EXPECT_NEAR(b.localPosition.y + b.localScale.y / 2, car.look.height, 1e-4);
        for (int w = 0; w < 4; ++w) {
            ASSERT_NE(wheels[w], nullptr);
            const engine::Transform& t = wheels[w]->transform();
            EXPECT_EQ(wheels[w]->GetComponent<engine::MeshRenderer>()->mesh.shape, engine::MeshShape::Cylinder);
            float radius = t.localScale.y / 2;
            EXPECT_NEAR(radius, car.look.wheelRadius, 1e-5);
            EXPECT_NEAR(t.localPosition.y - radius, 0, 1e-5) << "the tyre touches the ground";
            EXPECT_LE(std::fabs(t.localPosition.z) + radius, car.look.length / 2) << "inside the bumpers";
            EXPECT_LE(std::fabs(t.localPosition.x) + t.localScale.x / 2, car.look.width / 2 + 0.05f);
            EXPECT_EQ(t.localPosition.z > 0, w < 2) << "front wheels first";
            EXPECT_EQ(t.localPosition.x < 0, w % 2 == 0) << "left before right";
        }
        EXPECT_NE(root->FindChild("Headlight_L"), nullptr);
        EXPECT_NE(root->FindChild("Taillight_R"), nullptr);
    }
    EXPECT_EQ(variants.size(), Cars().size()) << "each car has its own body shape";
}

TEST(CarModel, TheGivenPaintAndBodyNameAreUsed) {
    engine::Engine e;
    const CarRecord& car = *FindCar(29);
    CarModelOptions options;
    options.paint = MakePaintMaterial(car, PaintColorIndex("chrome"));
    options.bodyName = "car_29_body";
    engine::MeshRenderer* body = BuildCarModel(e, e.CreateObject("car_29"), car, options);
    EXPECT_EQ(body->gameObject().name(), "car_29_body");
    EXPECT_EQ(body->material, options.paint);
    EXPECT_EQ(body->material->metallic, 1.0f);
}
