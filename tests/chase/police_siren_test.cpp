// Every police car in a chase carries its own siren, heard once the police set off
// and not before; the player's car has none.
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "platform/traffic/police_chaser.h"
#include "shell/game_sounds.h"
#include "world_chase_session.h"

namespace {

int SirensPlayingOn(const engine::GameObject& car) {
    int n = 0;
    for (engine::AudioSource* s : car.engine().audio().PlayingSources())
        if (&s->gameObject() == &car && s->clip == fuelrun::sounds::Siren) ++n;
    return n;
}

class PoliceSiren : public play_testing::PlayTest {};

TEST_F(PoliceSiren, EachPoliceCarSoundsItsOwnSirenOnceItSetsOff) {
    EnterMode(play_testing::kChaseDrive);
    car().useFuel = false;
    ASSERT_FALSE(platform::PoliceChaser::All().empty());
    Seconds(1);
    for (platform::PoliceChaser* p : platform::PoliceChaser::All())
        EXPECT_EQ(SirensPlayingOn(p->gameObject()), 0) << "waiting for the countdown";
    Seconds(8);
    for (platform::PoliceChaser* p : platform::PoliceChaser::All()) {
        EXPECT_EQ(SirensPlayingOn(p->gameObject()), 1) << p->gameObject().name();
        for (engine::AudioSource* s : engine().audio().PlayingSources())
            if (&s->gameObject() == &p->gameObject()) {
                EXPECT_TRUE(s->spatial) << "heard where the car is";
                EXPECT_EQ(s->outputAudioMixerGroup, &engine().audio().mixer().sfx());
            }
    }
    EXPECT_EQ(SirensPlayingOn(car().gameObject()), 0);
}

}  // namespace
