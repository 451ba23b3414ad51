// The car heard: a drive recorded through the same mixing the player hears
// (--audio-out's loopback recording) and measured on the WAV files, with the
// effects at the player's first-start level.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backends/openal/openal_audio.h"
#include "backends/sound/wav_file.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "platform/vehicle/car_sounds.h"
#include "shell/game_sounds.h"
#include "test_support.h"
#include "vehicle_fixture.h"
#include "wav_measure.h"

namespace {
using namespace wav_measure;
constexpr int kRate = backends::kRecordingRate;
constexpr float kStep = 0.02f;

class CarSoundTest : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
#ifdef __EMSCRIPTEN__
        GTEST_SKIP() << "the browser build cannot record its sound; the desktop build measures it";
#endif
        std::string why;
        ASSERT_TRUE(backends::StartAudioRecording(engine, dir.path(), &why)) << why;
        engine.audio().mixer().SetFloat("sfxVolume", -20);  // the first-start effects level
        camera = engine.CreateObject("camera");
        camera->AddComponent<engine::AudioListener>();
    }

    struct Moment {
        double t;  // the end of the frame, seconds into the recording
        float rpm;
        int gear;
        float kmh;
    };

    // Frames of the given inputs, the camera riding behind the car as the driving
    // camera does; each frame's state is written down.
    void Drive(float seconds, float throttle, float steer = 0, float handbrake = 0, float brake = 0) {
        auto& in = platform::VehicleInput::Current();
        for (int i = 0; i < int(seconds / kStep + 0.5f); ++i) {
            in.throttle = throttle, in.steer = steer, in.handbrake = handbrake, in.brake = brake;
            engine.Frame(kStep);
            ++frames;
            if (car) {
                engine::Transform& t = car->transform();
                camera->transform().SetPositionAndRotation(t.position() - t.forward() * 6.5f + engine::Vec3{0, 2, 0},
                                                           t.rotation());
                log.push_back({frames * double(kStep), car->engineRpm(), car->currentGear(), car->speedKmh()});
            }
        }
        in.Clear();
    }

    std::vector<float> Track(const char* name) {
        backends::WavData wav;
        std::string why;
        EXPECT_TRUE(backends::ReadWav(dir.file(name), wav, &why)) << why;
        EXPECT_EQ(wav.sampleRate, kRate);
        return wav.Mono();
    }

    testing_support::TempDir dir;
    engine::GameObject* camera = nullptr;
    platform::VehicleController* car = nullptr;
    std::vector<Moment> log;
    long frames = 0;
};

TEST_F(CarSoundTest, EngineIsHeardAndItsPitchFollowsTheRevsInOneGear) {
    platform::VehicleSettings::Get().automaticGear = false;  // first gear throughout
    car = Spawn();
    Drive(0.5f, 0);  // idling
    Drive(3.0f, 1);
    std::vector<float> fx = Track("effects.wav");

    EXPECT_GT(Db(Rms(Stretch(fx, kRate, 0.1, 0.5))), -55) << "the idle is heard";
    double driving = Db(Rms(Stretch(fx, kRate, 0.6, 3.5)));
    RecordProperty("engine_dbfs", std::to_string(driving));
    EXPECT_GE(driving, -35) << "the engine while driving, dBFS";
    std::vector<double> pitch, rpm;
    for (size_t i = 30; i + 5 <= log.size(); i += 5) {  // tenths of a second of the run
        ASSERT_EQ(log[i].gear, 0);
        double from = log[i].t - kStep, to = log[i + 4].t;
        pitch.push_back(PitchHz(Stretch(fx, kRate, from, to), kRate, 35, 400));
        double sum = 0;
        for (size_t k = i; k < i + 5; ++k) sum += log[k].rpm;
        rpm.push_back(sum / 5);
    }
    double r = Correlation(pitch, rpm);
    RecordProperty("pitch_revs_correlation", std::to_string(r));
    EXPECT_GE(r, 0.9) << "pitch and revs over a throttle run in first gear";
    EXPECT_GT(pitch.back(), 1.5 * pitch.front()) << "the note rises with the revs";
}

TEST_F(CarSoundTest, TyresSquealInAHandbrakeTurnAndNotOnAStraight) {
    car = Spawn();
    Drive(5.0f, 0.6f);  // up to a cruise
    Drive(1.0f, 0.25f);
    double cruiseTo = frames * kStep;
    Drive(1.2f, 0, 1, 1);
    std::vector<float> fx = Track("effects.wav");
    // The squeal's band, around the shriek of the rubber.
    double cruise = BandRms(Stretch(fx, kRate, cruiseTo - 1.0, cruiseTo), kRate, 1050, 4);
    double turn = BandRms(Stretch(fx, kRate, cruiseTo + 0.2, cruiseTo + 1.2), kRate, 1050, 4);
    RecordProperty("squeal_over_cruise_db", std::to_string(Db(turn) - Db(cruise)));
    EXPECT_GE(Db(turn) - Db(cruise), 10) << "squeal " << Db(turn) << " dB, cruise " << Db(cruise) << " dB";
}

TEST_F(CarSoundTest, AHitAt50KmhStandsOutOfTheEngineAndNothingClips) {
    car = Spawn();
    while (car->speedKmh() < 50 && frames < 1000) Drive(kStep, 1);
    ASSERT_GE(car->speedKmh(), 50);
    // A wall just ahead of the bonnet.
    engine::GameObject* wall = engine.CreateObject("wall");
    wall->transform().SetPositionAndRotation(car->transform().position() + car->transform().forward() * 5.0f +
                                                 engine::Vec3{0, 1, 0},
                                             car->transform().rotation());
    wall->AddComponent<engine::BoxCollider>()->size = {30, 3, 1};
    size_t before = log.size();
    Drive(1.0f, 1);
    size_t hit = before;
    while (hit + 1 < log.size() && log[hit].kmh - log[hit + 1].kmh < 5) ++hit;
    ASSERT_LT(hit + 1, log.size()) << "the car hit the wall";
    double at = log[hit].t;  // the frame the car stopped in begins here
    std::vector<float> fx = Track("effects.wav");
    double impact = Db(Rms(Stretch(fx, kRate, at, at + 0.05)));
    double engineBefore = Db(Rms(Stretch(fx, kRate, at - 0.35, at - 0.05)));
    RecordProperty("impact_over_engine_db", std::to_string(impact - engineBefore));
    EXPECT_GE(impact - engineBefore, 10) << "hit " << impact << " dB, engine " << engineBefore << " dB";
    for (const char* name : {"mix.wav", "effects.wav"}) EXPECT_LT(Peak(Track(name)), 1.0f) << name;
}

TEST_F(CarSoundTest, SlidingAlongAWallScrapes) {
    car = Spawn();
    while (car->speedKmh() < 45 && frames < 1000) Drive(kStep, 1);
    double freeFrom = frames * kStep;
    Drive(1.0f, 0.6f);
    // A long wall along the car's right, and the car steered into it.
    engine::Transform& t = car->transform();
    engine::GameObject* wall = engine.CreateObject("wall");
    wall->transform().SetPositionAndRotation(t.position() + t.right() * 1.6f + t.forward() * 40.0f + engine::Vec3{0, 1, 0},
                                             t.rotation());
    wall->AddComponent<engine::BoxCollider>()->size = {1, 3, 90};
    double wallFrom = frames * kStep;
    Drive(2.0f, 0.6f, 0.35f);
    std::vector<float> fx = Track("effects.wav");
    double free = BandRms(Stretch(fx, kRate, freeFrom + 0.1, freeFrom + 1), kRate, 2710, 2);
    double scraping = BandRms(Stretch(fx, kRate, wallFrom + 0.5, wallFrom + 2), kRate, 2710, 2);
    RecordProperty("scrape_band_db", std::to_string(Db(scraping) - Db(free)));
    EXPECT_GE(Db(scraping) - Db(free), 6) << "free " << Db(free) << " dB, along the wall " << Db(scraping) << " dB";
}

TEST_F(CarSoundTest, ThePumpRunsWhileTheTankFillsAndARepairIsHeard) {
    car = Spawn();
    Drive(kStep, 0);
    car->StopEngine();  // the key off at the pump: the pump alone is heard
    car->fuelLevel = 20;
    Drive(1, 0);
    for (int i = 0; i < 50; ++i) {  // a second at the pump, as the refuelling zone fills it
        car->fuelLevel += 0.5f;
        Drive(kStep, 0);
    }
    Drive(1, 0);
    car->damage = 0.5f;
    Drive(0.2f, 0);
    car->repairNow = true;
    double repairAt = frames * kStep;
    Drive(1.5f, 0);
    std::vector<float> fx = Track("effects.wav");
    // The pump's meter ticking, and the bell that ends the repair.
    double idle = BandRms(Stretch(fx, kRate, 0.2, 1), kRate, 2200, 4);
    double pumping = BandRms(Stretch(fx, kRate, 1.2, 2), kRate, 2200, 4);
    double after = BandRms(Stretch(fx, kRate, 2.5, 3), kRate, 2200, 4);
    EXPECT_GE(Db(pumping) - Db(idle), 10);
    EXPECT_LT(Db(after), Db(pumping) - 10) << "the pump stops with the filling";
    EXPECT_GT(engine.audio().LastPlayGain("repair"), 0.0f);
    double bell = BandRms(Stretch(fx, kRate, repairAt + 0.55, repairAt + 0.9), kRate, 1320, 4);
    double before = BandRms(Stretch(fx, kRate, repairAt - 0.5, repairAt), kRate, 1320, 4);
    EXPECT_GE(Db(bell) - Db(before), 10) << "the repair's bell";
}

TEST_F(CarSoundTest, EngineStopsWithTheEngine) {
    car = Spawn();
    Drive(1.0f, 0.5f);
    car->StopEngine();
    Drive(1.0f, 0);
    std::vector<float> fx = Track("effects.wav");
    EXPECT_GT(Db(Rms(Stretch(fx, kRate, 0.2, 1.0))), -50);
    EXPECT_LT(Peak(Stretch(fx, kRate, 1.2, 2.0)), 1e-3f) << "silent once the key is off";
}

TEST_F(CarSoundTest, TheTurboWhistlesOnlyWhenFitted) {
    platform::VehicleSettings::Get().automaticGear = false;  // held at the limiter, the revs stay put
    car = Spawn();
    Drive(3, 1);  // up to the limiter
    Drive(2, 1);
    car->turbo = true;
    Drive(2, 1);
    std::vector<float> fx = Track("effects.wav");
    // Around the whistle's note at full revs.
    double plain = BandRms(Stretch(fx, kRate, 3.2, 5), kRate, 2800 * 1.2, 2);
    double whistle = BandRms(Stretch(fx, kRate, 5.2, 7), kRate, 2800 * 1.2, 2);
    RecordProperty("turbo_band_db", std::to_string(Db(whistle) - Db(plain)));
    EXPECT_GE(Db(whistle) - Db(plain), 6);
}

// A siren in the world, heard from a listener standing still: nearer is louder, and
// its note drops as it passes.
TEST_F(CarSoundTest, SirenIsLouderNearAndDropsInPitchAsItPasses) {
    camera->transform().SetPositionAndRotation({0, 0, 0}, engine::Quat{});
    engine::GameObject* police = engine.CreateObject("siren");
    auto* siren = police->AddComponent<engine::AudioSource>();
    siren->clip = fuelrun::sounds::Siren;
    siren->loop = true;
    siren->spatial = true;
    siren->minDistance = 12;
    siren->maxDistance = 300;
    siren->volume = 0.9f;
    siren->outputAudioMixerGroup = &engine.audio().mixer().sfx();
    auto standAt = [&](float x, float seconds) {
        police->transform().SetPosition({x, 0, 8});
        Drive(seconds, 0);
    };
    standAt(-10, 4);
    siren->Play();
    standAt(-10, 4);  // a whole sweep of the wail at 10 m
    standAt(-60, 4);  // and at 60 m
    // Then past at 30 m/s along x, 8 m from the listener.
    double passFrom = frames * kStep;
    for (int i = 0; i < 400; ++i) {
        police->transform().SetPosition({-120 + 30 * kStep * i, 0, 8});
        Drive(kStep, 0);
    }
    std::vector<float> fx = Track("effects.wav");
    double near = Db(Rms(Stretch(fx, kRate, 4.1, 8))), far = Db(Rms(Stretch(fx, kRate, 8.1, 12)));
    RecordProperty("siren_10m_over_60m_db", std::to_string(near - far));
    EXPECT_GE(near - far, 6) << "10 m: " << near << " dB, 60 m: " << far << " dB";
    // A whole sweep each way: coming (x -120 .. 0) and going (0 .. 120).
    double coming = CrossingsHz(Stretch(fx, kRate, passFrom, passFrom + 4), kRate);
    double going = CrossingsHz(Stretch(fx, kRate, passFrom + 4, passFrom + 8), kRate);
    RecordProperty("siren_going_over_coming", std::to_string(going / coming));
    EXPECT_LT(going / coming, 0.93) << "coming " << coming << " Hz, going " << going << " Hz";
}

}  // namespace
