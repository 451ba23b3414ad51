// The free drive's station and repair area played in the game with real physics:
// the tank fills only after the refuel press and only while the car stays inside.
#include <cmath>

#include "drive/refuel_zone.h"
#include "world_chase_session.h"

namespace {

class StationInGame : public play_testing::PlayTest {
protected:
    void SetUp() override {
        EnterMode(play_testing::kFreeDrive);
        Seconds(0.5f);
    }
    // Stands the car still at a place and lets the physics notice.
    void ParkAt(const std::string& place, engine::Vec3 offset = {}) {
        engine::GameObject* o = engine().FindAny(place);
        ASSERT_NE(o, nullptr) << place;
        car().transform().SetPosition(o->transform().position() + offset + engine::Vec3{0, 0.3f, 0});
        car().rigidbody()->SetVelocity({});
        Seconds(0.2f);
    }
};

TEST_F(StationInGame, TheTankFillsAfterThePressWhileInsideAndStopsOutside) {
    car().useFuel = false;  // only the pump changes the level here
    car().fuelLevel = 10;
    ParkAt("GasStation");
    EXPECT_PLAYS("expect active Button_GasStation\nexpect inactive RefuelZone\n");
    Seconds(1);
    EXPECT_FLOAT_EQ(car().fuelLevel, 10) << "nothing flows before the press";

    EXPECT_PLAYS("press Button_GasStation\nexpect active RefuelZone\n");
    Seconds(2);
    EXPECT_GT(car().fuelLevel, 30);
    EXPECT_FALSE(Widget<engine::Button>("Button_GasStation")->interactable) << "one press per visit";

    ParkAt("GasStation", {0, 0, 60});
    EXPECT_PLAYS("expect inactive Button_GasStation\nexpect inactive RefuelZone\n");
    float outside = car().fuelLevel;
    Seconds(1);
    EXPECT_FLOAT_EQ(car().fuelLevel, outside);

    ParkAt("GasStation");
    EXPECT_PLAYS("expect active Button_GasStation\nexpect inactive RefuelZone\n");
    EXPECT_TRUE(Widget<engine::Button>("Button_GasStation")->interactable);
    EXPECT_PLAYS("press Button_GasStation\n");
    Seconds(10);
    EXPECT_FLOAT_EQ(car().fuelLevel, car().fuelTankCapacity) << "full, never more";
}

// Driven in and braked to a halt with the brake still held, the car stays at the pump
// (the held brake does not become reverse) and the tank fills to its capacity.
TEST_F(StationInGame, ACarBrakedToAHaltAtThePumpStaysAndFillsUp) {
    car().useFuel = false;
    car().fuelLevel = 20;
    engine::GameObject* station = engine().FindAny("GasStation");
    ASSERT_NE(station, nullptr);
    engine::Vec3 toward = station->transform().forward();
    car().transform().SetPositionAndRotation(station->transform().position() - toward * 30.0f + engine::Vec3{0, 0.3f, 0},
                                             engine::LookRotation(toward));
    car().rigidbody()->SetVelocity({});
    Seconds(0.3f);
    auto& in = platform::VehicleInput::Current();
    in.throttle = 1;
    ASSERT_TRUE(engine().RunUntil([&] { return Active("Button_GasStation"); }, 10, play_testing::kFrame));
    in.throttle = 0;
    EXPECT_GT(car().speedKmh(), 15) << "driven in";
    EXPECT_PLAYS("hold brake 3\nexpect active Button_GasStation\npress Button_GasStation\n"
                 "hold brake 8\nexpect active Button_GasStation\n");
    EXPECT_FALSE(car().reversing());
    EXPECT_LT(std::abs(car().speedKmh()), 1);
    EXPECT_FLOAT_EQ(car().fuelLevel, car().fuelTankCapacity);
    ParkAt("GasStation", {0, 0, 60});
    EXPECT_FALSE(car().stayAtRest) << "out of the station the brake selects reverse again";
}

TEST_F(StationInGame, TheRepairButtonMendsTheCarInsideTheRepairArea) {
    EXPECT_PLAYS("expect inactive Button_RepairCar\n");
    car().damage = 0.6f;
    ParkAt("RepairArea");
    EXPECT_PLAYS("press Button_RepairCar\n");
    Seconds(0.1f);
    EXPECT_EQ(car().damage, 0);
    EXPECT_FALSE(car().repairNow);
    ParkAt("RepairArea", {0, 0, 60});
    EXPECT_PLAYS("expect inactive Button_RepairCar\n");
}

TEST_F(StationInGame, TheTuningShopZoneOffersTheUpgradePanel) {
    ParkAt("TuningShopZone");
    EXPECT_PLAYS("expect active TuningShopOffer\npress Button_TuningShop\nexpect active canvasPlayUpgradeMenu\n");
    ParkAt("TuningShopZone", {0, 0, 60});
    EXPECT_PLAYS("expect inactive TuningShopOffer\n");
}

}  // namespace
