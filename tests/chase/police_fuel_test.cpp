// The pursuit zone on the player's car and the fuel rates it switches, played in a
// chase: what reaches the zone, the warning, and how long a tank lasts either way.
#include "chase/chasing_fuel_manage.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "world_chase_session.h"

namespace {

class PursuitZoneTest : public play_testing::PlayTest {
protected:
    void SetUp() override {
        EnterDrive("Button_Drive_Chasing");
        Seconds(2);  // past the countdown, before the police set off
        zone = Get<fuelrun::ChasingFuelManage>("PursuitZone");
        ASSERT_NE(zone, nullptr);
        police = engine().FindAny("PoliceCar");
    }
    // A loose crate on a layer, beside the player's car or far away.
    engine::GameObject* Crate(int layer) {
        engine::GameObject* o = engine().CreateObject("Crate");
        o->SetLayer(layer);
        o->AddComponent<engine::Rigidbody>()->mass = 50;
        o->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
        Park(*o, false);
        return o;
    }
    // Beside the player's car, inside the zone, or well away from it.
    void Park(engine::GameObject& o, bool inside) {
        engine::Vec3 at = car().transform().position() + car().transform().right() * (inside ? 3.0f : 60.0f);
        o.transform().SetPosition(at + engine::Vec3{0, 0.6f, 0});
        if (auto* rb = o.GetComponent<engine::Rigidbody>()) rb->SetVelocity({});
        Seconds(0.1f);
    }
    bool Warning() { return Active("ChasingDamageUi"); }
    // Flat out in wide circles: seconds until the engine stops for lack of fuel.
    float SecondsToEmpty(float rate) {
        car().fuelLevel = car().fuelTankCapacity;
        car().fuelConsumptionRate = rate;
        auto& in = platform::VehicleInput::Current();
        in.throttle = 1;
        in.steer = 0.35f;
        double start = engine().clock().time;
        engine().RunUntil([&] { return !car().engineRunning(); }, 400, 1.0f / 30);
        in.Clear();
        return static_cast<float>(engine().clock().time - start);
    }

    fuelrun::ChasingFuelManage* zone = nullptr;
    engine::GameObject* police = nullptr;
};

TEST_F(PursuitZoneTest, RidesOnThePlayerCarAtTheNormalRate) {
    EXPECT_EQ(zone->gameObject().parent(), &car().gameObject());
    EXPECT_EQ(zone->transform().localPosition, engine::Vec3::Zero());
    EXPECT_FLOAT_EQ(car().fuelConsumptionRate, zone->normalRate);
    EXPECT_FALSE(Warning());
}

TEST_F(PursuitZoneTest, ThePoliceAlongsideSwitchToTheChasingRateUntilTheyLeave) {
    ASSERT_NE(police, nullptr);
    Park(*police, true);
    EXPECT_FLOAT_EQ(car().fuelConsumptionRate, zone->chasingRate);
    EXPECT_TRUE(Warning());
    Park(*police, false);
    EXPECT_FLOAT_EQ(car().fuelConsumptionRate, zone->normalRate);
    EXPECT_FALSE(Warning());
}

TEST_F(PursuitZoneTest, TheFirstOfTwoBodiesToLeaveRestoresTheNormalRate) {
    ASSERT_NE(police, nullptr);
    engine::GameObject* second = Crate(police->layer());
    Park(*police, true);
    Park(*second, true);
    EXPECT_FLOAT_EQ(car().fuelConsumptionRate, zone->chasingRate);
    Park(*second, false);
    EXPECT_FLOAT_EQ(car().fuelConsumptionRate, zone->normalRate);
    EXPECT_FALSE(Warning());
}

TEST_F(PursuitZoneTest, TrafficAndLooseObjectsDoNotReachTheZone) {
    engine::GameObject* crate = Crate(0);
    Park(*crate, true);
    EXPECT_FLOAT_EQ(car().fuelConsumptionRate, zone->normalRate);
    EXPECT_FALSE(Warning());
}


TEST_F(PursuitZoneTest, TheRatesMakeAChaseLastMinutesAloneAndAboutAMinuteWithThePolice) {
    struct Case {
        const char* who;
        bool policeAlongside;
        float atLeast, atMost;
    };
    const Case cases[] = {{"police alongside", true, 30, 75}, {"alone, before any pickup", false, 150, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        if (&c != &cases[0]) SetUp();  // a new chase: the last one ended with its tank
        police->SetActive(false);  // nothing enters the zone while the tank is timed
        float seconds = SecondsToEmpty(c.policeAlongside ? zone->chasingRate : zone->normalRate);
        EXPECT_GE(seconds, c.atLeast);
        EXPECT_LE(seconds, c.atMost);
    }
}

}  // namespace
