// What a car gives off as it is driven: tyre smoke and skid marks when it slides, the
// nitro's flame from both pipes, sparks where it meets a wall, smoke once damaged; the player's switches and the
// low quality keep each of them away.
#include <algorithm>
#include <cmath>

#include "engine/render/particle_field.h"
#include "vehicle_fixture.h"

namespace {
using engine::ParticleLook;

class CarEffectsTest : public VehicleFixture {
protected:
    engine::ParticleField& Field() { return engine::ParticleField::Of(engine); }
    size_t Count(ParticleLook look) {
        size_t n = 0;
        for (const auto& p : Field().particles()) n += p.look == look;
        return n;
    }
    // Up to speed, then a hard turn with the handbrake on: the rear lets go.
    void Slide() {
        Hold(3, 1);
        auto& in = platform::VehicleInput::Current();
        in.handbrake = 1;
        Hold(0.8f, 0, 0, 1);
        in.Clear();
    }
};

TEST_F(CarEffectsTest, ASlideSmokesAndLeavesMarksUnlessSwitchedOff) {
    struct Case {
        const char* what;
        int quality;
        bool noParticles, noMarks;
        bool smoke, marks;
    } cases[] = {
        {"optimum", 1, false, false, true, true},
        {"no particle effects", 1, true, false, false, true},
        {"no skid marks", 2, false, true, true, false},
        {"low quality", 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.SetQualityLevel(c.quality);
        platform::VehicleSettings::Get().noParticleEffects = c.noParticles;
        platform::VehicleSettings::Get().noSkidMarks = c.noMarks;
        Field().Clear();
        auto* car = Spawn();
        Slide();
        EXPECT_EQ(Count(ParticleLook::Puff) > 20, c.smoke);
        EXPECT_EQ(Field().marks().size() > 3, c.marks);
        engine.Destroy(&car->gameObject());
        Seconds(0.1f);
    }
}

TEST_F(CarEffectsTest, NitroFlamesAWallThrowsSparksAndDamageSmokes) {
    carTemplate->nitro = true;
    auto* car = Spawn();
    Hold(1, 1, 0, 0, true);
    EXPECT_GT(Count(ParticleLook::Glow), 5u) << "no flame from the nitro";
    int left = 0, right = 0;  // of the car's middle: a flame from each pipe
    for (const auto& p : Field().particles())
        if (p.look == ParticleLook::Glow) (car->transform().InverseTransformPoint(p.position).x < 0 ? left : right)++;
    EXPECT_GT(left, 3);
    EXPECT_GT(right, 3);
    Field().Clear();
    Hold(0.5f, 1);
    EXPECT_EQ(Count(ParticleLook::Glow), 0u) << "flame without nitro";

    engine::GameObject* wall = engine.CreateObject("wall");
    wall->transform().localPosition = car->transform().position() + car->transform().forward() * 25.0f;
    wall->AddComponent<engine::BoxCollider>()->size = {30, 4, 1};
    Field().Clear();
    size_t most = 0;  // sparks live well under a second: watch for them on the way
    float nearestToWall = 1e9f;  // where the first sparks fly from
    platform::VehicleInput::Current().throttle = 1;
    for (int step = 0; step < 150; ++step) {
        Seconds(0.02f);
        size_t sparks = Count(ParticleLook::Glow);
        if (most == 0 && sparks > 0)
            for (const auto& p : Field().particles())
                if (p.look == ParticleLook::Glow)
                    nearestToWall = std::min(nearestToWall,
                                             std::fabs(wall->transform().InverseTransformPoint(p.position).z) - 0.5f);
        most = std::max(most, sparks);
    }
    platform::VehicleInput::Current().Clear();
    EXPECT_GT(most, 10u) << "no sparks off the wall";
    EXPECT_LT(nearestToWall, 0.6f) << "sparks fly where the car meets the wall";

    car->damage = 0;
    Field().Clear();
    Seconds(1);
    size_t whole = Count(ParticleLook::Puff);
    car->damage = 0.9f;
    Field().Clear();
    Seconds(1);
    EXPECT_GT(Count(ParticleLook::Puff), whole + 15) << "a wrecked car smokes no more than a whole one";
}

}  // namespace
