// The player's car on real Bullet: driving, the gearbox, fuel, boosts, tuning, presets.
#include <cmath>

#include "engine/physics/physics_world.h"
#include "platform/traffic/traffic_spawner.h"
#include "platform/vehicle/driving_camera.h"
#include "vehicle_fixture.h"

using namespace engine;
using platform::VehicleController;

namespace {

using VehicleTest = VehicleFixture;

TEST_F(VehicleTest, SpawnCopiesTheTemplateAsThePlayerVehicle) {
    // Changed before Spawn, since the copy takes the template's values as they are at that moment.
    carTemplate->maximumSpeed = 190;
    carTemplate->turbo = true;
    VehicleController* car = Spawn({5, 0, 5}, Quat::AxisAngle(Vec3::Up(), 90));
    ASSERT_NE(car, nullptr);
    EXPECT_NE(car, carTemplate);
    EXPECT_EQ(platform::PlayerVehicle(), car);
    EXPECT_FLOAT_EQ(car->maximumSpeed, 190);
    EXPECT_TRUE(car->turbo);
    EXPECT_FALSE(carTemplate->gameObject().activeSelf());
    EXPECT_TRUE(car->gameObject().activeInHierarchy());
    // Its parts are its own, not the template's.
    EXPECT_EQ(&car->wheels[0]->gameObject().parent()->transform(), &car->transform());
    EXPECT_EQ(car->centerOfMass->parent(), &car->gameObject());
    Seconds(0.1f);
    EXPECT_TRUE(car->engineRunning());
    EXPECT_NEAR(car->transform().position().x, 5, 0.05f);
    engine.Destroy(&car->gameObject());
    // One frame lets the destruction run through before the player vehicle is looked up again.
    Seconds(0.02f);
    EXPECT_EQ(platform::PlayerVehicle(), nullptr);
}

TEST_F(VehicleTest, SettlesOnItsWheelsAndHoldsStillWithoutInput) {
    VehicleController* car = Spawn();
    Seconds(2);
    EXPECT_LT(std::abs(car->speedKmh()), 0.5f);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(car->WheelState(i).grounded) << i;
    EXPECT_GT(car->transform().up().y, 0.99f);
}

TEST_F(VehicleTest, AcceleratesBrakesAndTurns) {
    VehicleController* car = Spawn();
    Seconds(0.5f);
    Hold(5, 1);
    float fast = car->speedKmh();
    EXPECT_GT(fast, 50);
    // The car spawns facing +z, so a straight run shows up in z while x stays within a metre.
    EXPECT_GT(car->transform().position().z, 30);
    EXPECT_LT(std::abs(car->transform().position().x), 1.0f);
    Hold(1, 0, 1);
    EXPECT_LT(car->speedKmh(), fast - 25);  // better than 7 m/s/s
    float x = car->transform().position().x;
    Hold(1, 0.6f, 0, 1);
    float yaw = car->transform().rotation().Yaw();
    EXPECT_GT(yaw, 15);  // turned right
    // Short of a half turn, so a car that has swapped ends does not pass as one that steered.
    EXPECT_LT(yaw, 170);
    EXPECT_GT(car->transform().position().x, x + 0.5f);
}

TEST_F(VehicleTest, ReversesWhenBrakingFromStandstill) {
    VehicleController* car = Spawn();
    Seconds(0.5f);
    // With the car at rest the brake pedal becomes the reverse throttle, and speedKmh is signed,
    // so going backwards reads below zero. The lower bound of -27 holds reverse to a slow speed.
    Hold(3, 0, 1);
    EXPECT_TRUE(car->reversing());
    EXPECT_LT(car->speedKmh(), -5);
    EXPECT_GE(car->speedKmh(), -27);
}

TEST_F(VehicleTest, StaysUnderItsMaximumSpeed) {
    carTemplate->maximumSpeed = 60;
    VehicleController* car = Spawn();
    Hold(15, 1);
    EXPECT_LT(car->speedKmh(), 61.5f);
    // The lower bound shows that the car does come close to 60, so the check above is not passed
    // by a car that is merely slow.
    EXPECT_GT(car->speedKmh(), 52);
}

TEST_F(VehicleTest, TurboAndNitroGiveMoreSpeed) {
    // Nitro is held down in every run, so the cars differ only in the two flags copied from the
    // template. Each car is destroyed before the next spawns, and each gets its own lane: x = 0
    // plain, 20 with turbo, 40 with nitro.
    auto speedAfter = [&](bool turbo, bool nitro) {
        carTemplate->turbo = turbo;
        carTemplate->nitro = nitro;
        VehicleController* car = Spawn({float(turbo) * 20 + float(nitro) * 40, 0, 0});
        Seconds(0.5f);
        Hold(4, 1, 0, 0, true);
        float v = car->speedKmh();
        engine.Destroy(&car->gameObject());
        Seconds(0.02f);
        return v;
    };
    float plain = speedAfter(false, false);
    EXPECT_GT(speedAfter(true, false), plain + 3);
    EXPECT_GT(speedAfter(false, true), plain + 3);
}

TEST_F(VehicleTest, HeldStillWhileControlIsOff) {
    VehicleController* car = Spawn();
    car->canControl = false;
    // The throttle is held here too, so standing still comes from canControl and not from a lack
    // of input; the same two seconds of throttle then move the car.
    Hold(2, 1);
    EXPECT_LT(std::abs(car->speedKmh()), 0.5f);
    car->canControl = true;
    Hold(2, 1);
    EXPECT_GT(car->speedKmh(), 10);
}

TEST_F(VehicleTest, FuelBurnsFasterAtFullThrottleAndEmptyTankStopsTheEngine) {
    // At rate 1 a second at the floor burns 0.2, so five idle seconds burn about 1 and must fall
    // between 0.75 and 1.25.
    carTemplate->fuelConsumptionRate = 1;
    VehicleController* car = Spawn();
    Seconds(0.5f);
    float start = car->fuelLevel;
    Seconds(5);
    float idle = start - car->fuelLevel;
    start = car->fuelLevel;
    Hold(5, 1);
    float full = start - car->fuelLevel;
    start = car->fuelLevel;
    Seconds(1);
    float coasting = start - car->fuelLevel;
    // Idling burns a floor of the rate (a fifth), the revs worked by the pedal the
    // rest: flat out several times the floor, coasting at speed the floor alone.
    EXPECT_GT(idle, 5 * 0.15f);
    EXPECT_LT(idle, 5 * 0.25f);
    EXPECT_GT(full, idle * 2.5f);
    // idle covers five seconds and coasting one, hence the division.
    EXPECT_NEAR(coasting, idle / 5, 0.02f);
    // Held at the whole rate (the police's grip) a standing car burns all of it.
    car->burnWholeRate = true;
    start = car->fuelLevel;
    Seconds(5);
    EXPECT_NEAR(start - car->fuelLevel, 5, 0.05f);
    car->burnWholeRate = false;

    car->fuelLevel = car->fuelTankCapacity + 50;  // never more than the tank holds
    // The surplus is cut during a frame, so one has to run before the level is read.
    Seconds(0.02f);
    EXPECT_LE(car->fuelLevel, car->fuelTankCapacity);
    car->fuelLevel = 0.05f;
    // Even the floor of 0.2 a second empties 0.05 in a quarter of a second, so two seconds is
    // ample.
    Hold(2, 1);
    EXPECT_FLOAT_EQ(car->fuelLevel, 0);
    EXPECT_FALSE(car->engineRunning());
    car->StartEngine();
    EXPECT_FALSE(car->engineRunning());  // an empty tank does not start
}

TEST_F(VehicleTest, AxleSettersChangeBothWheelsOfThatAxleOnly) {
    VehicleController* car = Spawn();
    Seconds(0.2f);
    car->SetFrontSuspensionDistances(0.3f);
    car->SetRearCambers(-4);
    Seconds(0.1f);
    for (int i : {VehicleController::kFrontLeft, VehicleController::kFrontRight}) {
        EXPECT_FLOAT_EQ(car->SuspensionDistance(i), 0.3f);
        EXPECT_FLOAT_EQ(car->WheelState(i).restLength, 0.3f);
        EXPECT_FLOAT_EQ(car->Camber(i), 0);
    }
    for (int i : {VehicleController::kRearLeft, VehicleController::kRearRight}) {
        EXPECT_FLOAT_EQ(car->SuspensionDistance(i), 0.2f);
        EXPECT_FLOAT_EQ(car->WheelState(i).restLength, 0.2f);
        EXPECT_FLOAT_EQ(car->Camber(i), -4);
    }
    EXPECT_FLOAT_EQ(carTemplate->wheels[0]->suspensionDistance, 0.2f);  // the template keeps its own
}

TEST_F(VehicleTest, ManualGearboxShiftsOnlyWhenAsked) {
    platform::VehicleSettings::Get().automaticGear = false;
    VehicleController* car = Spawn();
    Hold(4, 1);
    EXPECT_EQ(car->currentGear(), 0);
    // gearUp stays set for exactly one frame, so it asks for a single shift, from gear 0 to 1.
    // Hold has no argument for it, hence the direct write.
    platform::VehicleInput::Current().gearUp = true;
    engine.Frame(0.02f);
    platform::VehicleInput::Current().Clear();
    EXPECT_EQ(car->currentGear(), 1);
    platform::VehicleSettings::Get().automaticGear = true;
    Hold(6, 1);
    EXPECT_GT(car->currentGear(), 1);
}

TEST_F(VehicleTest, CrashDamagesButAResetDoesNot) {
    GameObject* wall = engine.CreateObject("wall");
    wall->transform().localPosition = {0, 1, 30};
    // Centred at half its height, the wall stands on the ground, with its near face at z = 29.5
    // straight ahead of the car.
    wall->AddComponent<BoxCollider>()->size = {20, 2, 1};
    VehicleController* car = Spawn();
    Seconds(0.5f);
    Hold(5, 1);
    EXPECT_GT(car->damage, 0);
    // A crash at speed is bad enough for the bonnet to smoke, until the repair.
    EXPECT_TRUE(car->smoking()) << car->damageLevel();
    car->repairNow = true;
    engine.Frame(0.02f);
    EXPECT_EQ(car->damageLevel(), 0);
    EXPECT_FALSE(car->smoking());
    // 50 to the side clears the wall, which spans x from -10 to 10, and the default rotation faces
    // the car down +z again.
    car->transform().SetPositionAndRotation({50, 0, 0}, {});
    Hold(3, 1);
    // The reset below proves something only if the car was moving fast enough for a sudden stop to
    // look like a crash.
    ASSERT_GT(car->speedKmh(), 30);
    car->transform().SetPositionAndRotation({-50, 0, 0}, {});  // the pause menu's reset
    car->rigidbody()->SetVelocity({});
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(car->damage, 0);
}

TEST_F(VehicleTest, RepairRequestRestoresTheCarAndIsCleared) {
    VehicleController* car = Spawn();
    car->damage = 0.7f;
    car->repairNow = true;
    engine.Frame(0.02f);
    EXPECT_FALSE(car->repairNow);
    EXPECT_FLOAT_EQ(car->damage, 0);
}

TEST_F(VehicleTest, HandlingPresetsDriveDifferently) {
    // The same fast full-lock turn: the drift preset slides its tail out, the fun preset bites.
    auto yawAfterTurn = [&](platform::HandlingPreset preset) {
        // Set before the spawn, so the car has the preset from its first frame.
        platform::VehicleSettings::Get().handling = preset;
        VehicleController* car = Spawn({float(int(preset)) * 50, 0, 0});
        Seconds(0.5f);
        Hold(4, 1);
        Hold(1.5f, 1, 0, 1);
        float yaw = car->transform().rotation().Yaw();
        engine.Destroy(&car->gameObject());
        Seconds(0.02f);
        return yaw;
    };
    float drift = yawAfterTurn(platform::HandlingPreset::Drift);
    float fun = yawAfterTurn(platform::HandlingPreset::Fun);
    float sim = yawAfterTurn(platform::HandlingPreset::Simulator);
    EXPECT_GT(std::abs(drift - fun), 5);
    EXPECT_GT(std::abs(sim - fun), 5);
}

}  // namespace

namespace {

TEST_F(VehicleFixture, DrivingCameraTrailsThePlayerAndSwitchesViews) {
    platform::VehicleController* car = Spawn({0, 0, 0}, Quat::AxisAngle(Vec3::Up(), 90));
    GameObject* camObject = engine.CreateObject("camera");
    auto* cam = camObject->AddComponent<platform::DrivingCamera>();
    EXPECT_EQ(platform::DrivingCamera::Instance(), cam);
    Seconds(0.5f);
    Vec3 behind = camObject->transform().position() - car->transform().position();
    EXPECT_LT(behind.x, -5);  // the car faces +x, the camera trails it
    EXPECT_GT(behind.y, 1);
    cam->Orbit(90, 0);
    Seconds(0.8f);
    Vec3 side = camObject->transform().position() - car->transform().position();
    // Only the size of z is checked, so it does not matter to which side a positive orbit swings.
    EXPECT_GT(std::abs(side.z), 5);  // swung round to the side
    cam->SwitchMode();
    engine.Frame(0.02f);
    EXPECT_EQ(cam->mode, platform::CameraMode::Bonnet);
    // One frame after the switch the camera must already sit within a centimetre of the bonnet
    // view, with no glide across.
    EXPECT_LT(Distance(camObject->transform().position(), car->bonnetView->transform().position()), 0.01f);
}

}  // namespace

namespace {

struct BlockCase {
    const char* name;
    bool ignore;
};
class BlockedCar : public VehicleFixture, public ::testing::WithParamInterface<BlockCase> {};

// A parked traffic car in the way: the car stops at it, unless their colliders are ignored.
TEST_P(BlockedCar, DrivesThroughOnlyWhenIgnored) {
    GameObject* blockTemplate = platform::BuildTrafficCarTemplate(engine);
    // Turned by 90 degrees, it stands broadside across the car's path along +z.
    GameObject* block = engine.Instantiate(blockTemplate, {0, 0, 25}, Quat::AxisAngle(Vec3::Up(), 90));
    block->SetActive(true);
    auto* traffic = block->GetComponent<platform::TrafficCar>();
    platform::VehicleController* car = Spawn();
    Seconds(0.2f);
    if (GetParam().ignore) {
        // Ignoring works on pairs of colliders, so body against body and each wheel against each
        // wheel are listed one by one.
        Physics::IgnoreCollision(*car->gameObject().GetComponentInChildren<BoxCollider>(), *traffic->bodyCollider);
        for (auto* mine : car->wheels)
            for (auto* theirs : traffic->wheels) Physics::IgnoreCollision(*mine, *theirs);
    }
    Hold(6, 0.7f);
    float z = car->transform().position().z;
    // The block's centre is at z = 25: past 40 the car has gone right through, below 23 it was
    // stopped short.
    if (GetParam().ignore) EXPECT_GT(z, 40);
    else EXPECT_LT(z, 23);
}

// The lambda turns the name field into the test's suffix, giving
// Traffic/BlockedCar.DrivesThroughOnlyWhenIgnored/collides and /ignored. gtest accepts only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Traffic, BlockedCar,
                         ::testing::Values(BlockCase{"collides", false}, BlockCase{"ignored", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
