// A hit and the nitro as the player sees them in a drive: the camera shakes as hard as
// the hit, a big one flashes the screen's edges (not with the effects switched off),
// the car shows its dents, broken lamps and hanging bumper and a repair takes them
// away, and the view widens while the nitro burns.
#include "drive_session.h"
#include "engine/render/camera.h"
#include "engine/ui/widget.h"
#include "platform/vehicle/driving_camera.h"

using drive_testing::DriveTest;

namespace {

class ImpactEffects : public DriveTest {
protected:
    // The car stopped dead from speed in one frame, as against a wall.
    void HitAt(float metresPerSecond) {
        platform::VehicleController& c = car();
        c.rigidbody()->SetVelocity(c.transform().forward() * metresPerSecond);
        engine().Frame(drive_testing::kFrame);
        c.rigidbody()->SetVelocity({});
        engine().Frame(drive_testing::kFrame);
    }
    float FlashAlpha() {
        auto* v = engine().FindAny("HitFlashVignette")->GetComponent<engine::Image>();
        return v->visible() ? v->color.a : 0;
    }
    bool Shown(const char* part) {
        for (auto& o : engine().objects()) {
            if (o->name() != part || !o->activeInHierarchy()) continue;
            for (const engine::GameObject* p = o.get(); p; p = p->parent())
                if (p == &car().gameObject()) return true;
        }
        return false;
    }
};

TEST_F(ImpactEffects, ShakeAndFlashGrowWithTheHit) {
    StartGarage();
    ASSERT_TRUE(EnterDrive(0));
    auto* camera = platform::DrivingCamera::Instance();
    Seconds(0.5f);
    HitAt(4);
    float small = camera->shake();
    EXPECT_GT(small, 0);
    EXPECT_EQ(FlashAlpha(), 0) << "a knock is no big hit";
    Seconds(1);
    HitAt(40);
    EXPECT_GT(camera->shake(), small * 3);
    EXPECT_GT(FlashAlpha(), 0.2f);
    Seconds(1);
    EXPECT_EQ(FlashAlpha(), 0) << "the flash is short";
    // With the effects switched off the screen does not flash; the shake stays.
    platform::VehicleSettings::Get().noParticleEffects = true;
    HitAt(40);
    EXPECT_EQ(FlashAlpha(), 0);
    EXPECT_GT(camera->shake(), 0.5f);
}

TEST_F(ImpactEffects, DamageShowsAndARepairClearsIt) {
    StartGarage();
    ASSERT_TRUE(EnterDrive(0));
    Seconds(0.2f);
    EXPECT_FALSE(Shown("Dent"));
    car().damage = 0.3f;
    Seconds(0.1f);
    EXPECT_TRUE(Shown("Dent"));
    EXPECT_FALSE(Shown("BrokenHeadlamp"));
    EXPECT_FALSE(Shown("LooseBumper"));
    car().damage = 0.9f;
    Seconds(0.1f);
    EXPECT_TRUE(Shown("BrokenHeadlamp"));
    EXPECT_TRUE(Shown("BrokenTailLamp"));
    EXPECT_TRUE(Shown("LooseBumperBar"));
    car().Repair();
    Seconds(0.1f);
    for (const char* part : {"Dent", "BrokenHeadlamp", "BrokenTailLamp", "LooseBumperBar"})
        EXPECT_FALSE(Shown(part)) << part;
}

TEST_F(ImpactEffects, TheViewWidensWhileTheNitroBurns) {
    WithProfile([](fuelrun::Player& p) { p.car_1_Upgrade_Nos = true; });
    ASSERT_TRUE(EnterDrive(0));
    auto* lens = platform::DrivingCamera::Instance()->gameObject().GetComponent<engine::Camera>();
    auto& in = platform::VehicleInput::Current();
    in.throttle = 1;
    Seconds(3);
    float before = lens->fieldOfView;
    ASSERT_FALSE(car().nitroActive());
    in.nitro = true;
    Seconds(1.5f);
    ASSERT_TRUE(car().nitroActive());
    EXPECT_GT(lens->fieldOfView, before + 8);
    in.Clear();
}

}  // namespace
