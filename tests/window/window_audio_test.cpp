// --audio-out in a window: the recording keeps step with the frames as they really
// came (their real lengths), and the garage's music is in it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/game_session.h"
#include "backends/openal/openal_audio.h"
#include "backends/sdl/run_window.h"
#include "backends/sound/wav_file.h"
#include "engine/paths.h"
#include "wav_measure.h"
#include "window/outside_leak_check.h"

namespace {
TEST(WindowedGame, RecordsTheSoundInStepWithTheWindowsFrames) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
    std::filesystem::path dir = std::filesystem::path(FUELRUN_BINARY_DIR) / "window_audio_game";
    std::filesystem::remove_all(dir);
    app::CommandLine cl;
    cl.dataDir = dir.string();
    cl.audioOut = (dir / "sound").string();
    double ran = 0;
    {
        app::GameSession session(cl);
        backends::WindowOptions options;
        options.maxFrames = 40;
        EXPECT_EQ(windowtest::OutsideLeakCheck([&] { return backends::RunWindow(session.engine(), options); }), 0);
        ran = session.engine().clock().realtime;
    }
    engine::Paths::SetDataDirOverride("");
    backends::WavData mix, music;
    std::string why;
    ASSERT_TRUE(backends::ReadWav((dir / "sound/mix.wav").string(), mix, &why)) << why;
    ASSERT_TRUE(backends::ReadWav((dir / "sound/music.wav").string(), music, &why)) << why;
    EXPECT_EQ(mix.sampleRate, backends::kRecordingRate);
    EXPECT_NEAR(mix.seconds(), ran, 0.01) << "as long as the frames took";
    EXPECT_GT(wav_measure::Peak(music.Mono()), 0.01f) << "the garage's music";
}
}  // namespace
