// The script lines for sound and adverts, played in the real garage.
#include <gtest/gtest.h>

#include "garage_session.h"

namespace {
class AdScriptTest : public garage_testing::GarageTest {};
}  // namespace

TEST_F(AdScriptTest, GarageSoundBannerAndRewardedVideoThroughScriptLines) {
    StartGarage();
    // The same video is asked for twice, and its length of 1 lets each 1.5-second wait outlast it.
    // The early close raises the rewarded count, which counts videos shown, but not the paid
    // count, and the reward panel stays hidden; the second viewing raises paid to 1 and opens the
    // panel.
    EXPECT_PLAYS(
        "expect level musicVolume 0\n"
        "expect level sfxVolume -80\n"
        "expect playing Music music_garage\n"
        "wait-until active AdBanner 2\n"
        "ads video 1\n"
        "ads viewer close_early\n"
        "press Button_PanelMain_WatchAd\n"
        "wait-until active AdRewarded 1\n"
        "wait 1.5\n"
        "expect inactive AdRewarded\n"
        "expect ads rewarded 1\n"
        "expect ads paid 0\n"
        "expect inactive panelRewardOk\n"
        "ads viewer watch_to_end\n"
        "press Button_PanelMain_WatchAd\n"
        "wait 1.5\n"
        "expect ads paid 1\n"
        "expect active panelRewardOk\n");
}

TEST_F(AdScriptTest, BadLinesSayWhy) {
    StartGarage();
    // Each line is paired with a fragment of its reason. Some reasons quote the garage's state,
    // such as the music level of 0, so the garage has to be running.
    const std::pair<const char*, const char*> cases[] = {
        {"ads fill sometimes", "is not a fill"},
        {"ads delay soon", "is not a number of seconds"},
        {"ads colour red", "no ads setting"},
        {"expect level voiceVolume 0", "no level voiceVolume"},
        {"expect level musicVolume -10", "musicVolume is at 0"},
        {"expect playing SFX click", "SFX plays none"},
        {"expect ads shown 1", "no advert count"},
    };
    for (auto [line, why] : cases) {
        app::ScriptResult r = Run(line);
        EXPECT_FALSE(r.ok) << line;
        EXPECT_NE(r.why.find(why), std::string::npos) << line << ": " << r.why;
    }
}
