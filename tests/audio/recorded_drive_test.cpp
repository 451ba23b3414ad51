// A drive recorded with --audio-out, as a player would run it: the files are there,
// 48 kHz, the music never drops out while it plays, the engine and the clicks are
// heard, and the mix never reaches full scale.
#include <gtest/gtest.h>

#include "backends/openal/openal_audio.h"
#include "backends/sound/wav_file.h"
#include "drive_session.h"
#include "wav_measure.h"

namespace {
using namespace wav_measure;

class RecordedDriveTest : public drive_testing::DriveTest {
protected:
    void SetUp() override {
#ifdef __EMSCRIPTEN__
        GTEST_SKIP() << "the browser build cannot record its sound; the desktop build measures it";
#endif
        drive_testing::DriveTest::SetUp();
    }
    void StartRecordedGarage() {
        engine::Log::SetEcho(false);
        app::CommandLine cl;
        cl.headless = true;
        cl.dataDir = dir.path();
        cl.audioOut = dir.file("sound");
        session = std::make_unique<app::GameSession>(cl);
        ASSERT_TRUE(InGarage());
    }
    std::vector<float> Track(const std::string& name) {
        backends::WavData wav;
        std::string why;
        EXPECT_TRUE(backends::ReadWav(dir.file("sound/" + name), wav, &why)) << why;
        EXPECT_EQ(wav.sampleRate, backends::kRecordingRate);
        EXPECT_EQ(wav.channels, 2);
        return wav.Mono();
    }
    double Now() const { return session->engine().clock().realtime; }  // seconds into the recording
};

TEST_F(RecordedDriveTest, ADriveIsRecordedInStepWithTheGameAndHeardWhole) {
    StartRecordedGarage();
    ASSERT_TRUE(EnterDrive());
    double driveFrom = Now();
    ASSERT_TRUE(Run("hold throttle 4\npress Button_Pause\npress Button_Resume\nhold brake 1\n").ok);
    double end = Now();
    const int rate = backends::kRecordingRate;
    std::vector<float> music = Track("music.wav"), fx = Track("effects.wav"), ui = Track("interface.wav"),
                       mix = Track("mix.wav");
    EXPECT_NEAR(double(mix.size()) / rate, end, 0.05) << "as long as the game ran";
    EXPECT_EQ(music.size(), mix.size());
    double silent = LongestSilence(Stretch(music, rate, 0.05, end), rate);
    RecordProperty("music_longest_silence_ms", std::to_string(silent * 1000));
    EXPECT_LE(silent, 0.005) << "no gap in the music";
    double engine = Db(Rms(Stretch(fx, rate, driveFrom + 0.5, driveFrom + 4)));
    RecordProperty("drive_effects_dbfs", std::to_string(engine));
    EXPECT_GE(engine, -35) << "the car, at the stored effects level";
    EXPECT_GT(Peak(Stretch(ui, rate, driveFrom + 4, end)), 0.005f) << "the pause menu's clicks";
    RecordProperty("mix_peak", std::to_string(Peak(mix)));
    EXPECT_LT(Peak(mix), 1.0f);
}

// Standing still in a chase: the police set off, close in, and the music rises with
// the pursuit.
TEST_F(RecordedDriveTest, TheChaseMusicRisesWhenThePoliceClose) {
    StartRecordedGarage();
    ASSERT_TRUE(EnterDrive(2));
    car().useFuel = false;
    double from = Now();
    Seconds(20);
    const int rate = backends::kRecordingRate;
    std::vector<float> music = Track("music.wav");
    double calm = Db(Rms(Stretch(music, rate, from + 1, from + 5)));
    double pursued = Db(Rms(Stretch(music, rate, from + 15, from + 20)));
    RecordProperty("chase_music_rise_db", std::to_string(pursued - calm));
    EXPECT_GE(pursued - calm, 3) << "calm " << calm << " dB, pursued " << pursued << " dB";
}

}  // namespace
