// The pursuit zone on the player's car and the fuel rates it switches, played in a
// chase: what reaches the zone, the warning, and how long a tank lasts either way.
#include "chase/chase_fuel_rates.h"
#include "chase/chasing_fuel_manage.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "vehicle/vehicle_fixture.h"
#include "world_chase_session.h"

namespace {

class PursuitZoneTest : public play_testing::PlayTest {
protected:
    void SetUp() override {
        EnterMode(play_testing::kChaseDrive);
        Seconds(2);  // past the countdown, before the police set off
        zone = Widget<fuelrun::ChasingFuelManage>("PursuitZone");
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

    fuelrun::ChasingFuelManage* zone = nullptr;
    engine::GameObject* police = nullptr;
};

TEST_F(PursuitZoneTest, RidesOnThePlayerCarAtTheNormalRate) {
    EXPECT_EQ(zone->gameObject().parent(), &car().gameObject());
    EXPECT_EQ(zone->transform().localPosition, engine::Vec3::Zero());
    EXPECT_FLOAT_EQ(car().fuelConsumptionRate, zone->normalRate);
    EXPECT_FLOAT_EQ(zone->normalRate, fuelrun::kNormalFuelRate);
    EXPECT_FLOAT_EQ(zone->chasingRate, fuelrun::kChasingFuelRate);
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

TEST_F(PursuitZoneTest, ThePoliceSetOffAfterTheCountdownAndCatchUpWithAStandingCar) {
    Seconds(4);  // 6 s into the chase: still waiting
    EXPECT_FLOAT_EQ(car().fuelConsumptionRate, zone->normalRate);
    // Comparing floats with == works here because the zone gives the car its chasingRate
    // unchanged. The wait is limited to 40 s.
    EXPECT_TRUE(engine().RunUntil([&] { return car().fuelConsumptionRate == zone->chasingRate; }, 40,
                                  play_testing::kFrame));
    EXPECT_TRUE(Warning());
}

// With several police cars about, one leaving while another is still inside keeps
// the chasing rate; the last to leave (or to be called off) brings back the normal one.
TEST_F(PursuitZoneTest, OnlyTheLastBodyToLeaveRestoresTheNormalRate) {
    ASSERT_NE(police, nullptr);
    engine::GameObject* second = Crate(police->layer());
    Park(*police, true);
    Park(*second, true);
    EXPECT_EQ(zone->bodiesInside(), 2);
    Park(*second, false);
    EXPECT_FLOAT_EQ(car().fuelConsumptionRate, zone->chasingRate);
    EXPECT_TRUE(Warning());
    Park(*second, true);
    police->SetActive(false);  // called off while inside: no leave comes
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(car().fuelConsumptionRate, zone->chasingRate);
    Park(*second, false);
    EXPECT_EQ(zone->bodiesInside(), 0);
    EXPECT_FLOAT_EQ(car().fuelConsumptionRate, zone->normalRate);
    EXPECT_FALSE(Warning());
}

TEST_F(PursuitZoneTest, TrafficAndLooseObjectsDoNotReachTheZone) {
    // The same kind of crate as in the test above, differing in its layer, so the layer is what
    // decides.
    engine::GameObject* crate = Crate(0);
    Park(*crate, true);
    EXPECT_FLOAT_EQ(car().fuelConsumptionRate, zone->normalRate);
    EXPECT_FALSE(Warning());
}


// A car on open ground, driven flat out in wide circles until its tank is dry.
class FuelRates : public VehicleFixture {
protected:
    float SecondsToEmpty(float rate) {
        platform::VehicleController* car = Spawn();
        car->fuelConsumptionRate = rate;
        engine.RunFrames(1, 0.02f);  // the engine starts with the car's first frame
        auto& in = platform::VehicleInput::Current();
        in.throttle = 1;
        in.steer = 0.35f;
        double start = engine.clock().time;
        engine.RunUntil([&] { return !car->engineRunning(); }, 400, 0.04f);
        in.Clear();
        engine.Destroy(&car->gameObject());
        return static_cast<float>(engine.clock().time - start);
    }
};

TEST_F(FuelRates, ATankLastsMinutesAloneAndUnderAMinuteWithThePoliceAlongside) {
    // The time limits below hold for a tank of this size; a different capacity would shift them.
    ASSERT_FLOAT_EQ(carTemplate->fuelTankCapacity, 90) << "the first car's tank before any upgrade";
    struct Case {
        const char* who;
        float rate, atLeast, atMost;
    };
    // The ranges do not overlap: at most 60 s with the police alongside, at least 90 s alone.
    const Case cases[] = {{"police alongside", fuelrun::kChasingFuelRate, 25, 60},
                          {"alone, before any pickup", fuelrun::kNormalFuelRate, 90, 300}};
    for (const Case& c : cases) {
        float seconds = SecondsToEmpty(c.rate);
        EXPECT_GE(seconds, c.atLeast) << c.who;
        EXPECT_LE(seconds, c.atMost) << c.who;
    }
}

}  // namespace
