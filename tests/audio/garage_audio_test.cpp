// What the player hears on entering the real garage, whatever the stored levels.
#include <gtest/gtest.h>

#include "backends/headless/headless_audio.h"
#include "garage_session.h"
#include "shell/game_sounds.h"

namespace {
class GarageAudioTest : public garage_testing::GarageTest {
protected:
    // Looked up on every call, so it follows the session that is running now. The result is
    // dereferenced unchecked: call it only once a session with the headless backend is up.
    backends::HeadlessAudio& audio() { return *engine().audio().backendAs<backends::HeadlessAudio>(); }
};
}  // namespace

TEST_F(GarageAudioTest, GarageMusicPlaysAtFullLevelWithEffectsMuted) {
    // Both stored values differ from what the garage sets, so neither 0 nor -80 below could come
    // from the profile.
    WithProfile([](fuelrun::Player& p) {
        p.preferred_musicVolume = -30;
        p.preferred_effectVolume = -5;
    });
    EXPECT_EQ(audio().level("musicVolume"), 0.0f);
    EXPECT_EQ(audio().level("sfxVolume"), -80.0f);
    EXPECT_EQ(audio().level("masterVolume"), 0.0f);
    EXPECT_EQ(audio().playingIn("Music"), fuelrun::sounds::MenuMusic.name);
    EXPECT_EQ(player().preferred_musicVolume, 0.0f) << "the garage's level becomes the preference in memory";
    // Muting the effects must not touch their preference, because the clicks in the garage are
    // played at that level.
    EXPECT_EQ(player().preferred_effectVolume, -5.0f);
}

TEST_F(GarageAudioTest, MusicSliderIsHeardAtOnceAndStoredExactly) {
    StartGarage();
    EXPECT_PLAYS("press ButtonClick_PanelMain_Settings\n");
    auto* slider = Widget<engine::Slider>("musicVolume");
    ASSERT_NE(slider, nullptr);
    slider->SetValue(-25.5f);
    EXPECT_FLOAT_EQ(audio().level("musicVolume"), -25.5f);
    // The manager's own SetMusicVolume would leave -25 in the profile. The slider has to keep the
    // fraction, so the exact value is checked here.
    EXPECT_FLOAT_EQ(player().preferred_musicVolume, -25.5f);
}

TEST_F(GarageAudioTest, ButtonClicksAreHeardAtTheEffectsPreferenceWhileTheEffectsStayMuted) {
    struct Case { float preference; const char* heard; };
    for (Case c : {Case{-5, "audible"}, Case{-80, "silent"}}) {
        SCOPED_TRACE(c.preference);
        WithProfile([&](fuelrun::Player& p) { p.preferred_effectVolume = c.preference; });
        EXPECT_EQ(audio().level("sfxVolume"), -80.0f) << "the drive's effects stay muted";
        EXPECT_PLAYS(std::string("press NextCar\nexpect sound click ") + c.heard + "\n");
    }
    // The effects slider is heard in the next click at once.
    EXPECT_PLAYS("press ButtonClick_PanelMain_Settings\nslide effectVolume -10\npress Button_PanelSettings_Back\n"
                 "expect sound click audible\n");
    // Clicks have a level of their own, apart from the effects level that stays at -80; it is this
    // one the effects slider moves in the garage.
    EXPECT_FLOAT_EQ(audio().level("interfaceVolume"), -10.0f);
}
