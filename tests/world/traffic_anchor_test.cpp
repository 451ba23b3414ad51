// Driving among traffic: the traffic spawner rides on the player car's centre of
// mass, and outside a chase the traffic cars register nothing with the police rules.
#include "chase/police_collide_manager.h"
#include "platform/traffic/traffic_spawner.h"
#include "world_chase_session.h"

namespace {

class TrafficDrive : public play_testing::PlayTest {
protected:
    void SetUp() override { EnterMode(play_testing::kTrafficDrive); }
};

TEST_F(TrafficDrive, TheSpawnerTravelsWithThePlayerCar) {
    Seconds(2.5f);
    auto* spawner = engine().FindComponent<platform::TrafficSpawner>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(car().centerOfMass, nullptr);
    EXPECT_EQ(spawner->gameObject().parent(), car().centerOfMass);
    platform::VehicleInput::Current().throttle = 1;
    Seconds(3);
    platform::VehicleInput::Current().Clear();
    engine::Vec3 d = spawner->transform().position() - car().centerOfMass->transform().position();
    EXPECT_LT(d.Length(), 1e-3f);
    EXPECT_FALSE(spawner->cars().empty()) << "the city has traffic";
}

TEST_F(TrafficDrive, TrafficCarsRegisterNothingOutsideAChase) {
    Seconds(3);
    auto* police = fuelrun::PoliceCollideManager::Instance();
    ASSERT_NE(police, nullptr) << "the chase group is built, switched off";
    EXPECT_TRUE(police->trafficCarsCol.empty());
    EXPECT_TRUE(police->trafficCarsWheelCol.empty());
}

}  // namespace
