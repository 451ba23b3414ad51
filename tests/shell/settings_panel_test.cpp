// The garage's settings panel: what it shows, graphics quality, and the music and
// effects levels, each saved at once.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/ui/widget.h"
#include "garage_session.h"
#include "platform/vehicle_settings.h"

using namespace fuelrun;
using garage_testing::GarageTest;

namespace {
// Works the settings panel's toggles and sliders and checks each change in four places: the
// widget, the profile, the engine or mixer, and the state after a restart. StartGarage stands for
// closing and reopening the game, so a value still there afterwards was saved. Music is the
// exception, as the garage sets that preference to 0 on every start. OpenSettings has to be called
// again after each restart before the toggles are used.
const char* const kLow = "toggle_panelSettings_graphicsQuality_low";
const char* const kOptimum = "toggle_panelSettings_graphicsQuality_optimum";
const char* const kHigh = "toggle_panelSettings_graphicsQuality_high";

class SettingsPanelTest : public GarageTest {
protected:
    void OpenSettings() { EXPECT_PLAYS("press ButtonClick_PanelMain_Settings\nexpect active panelSettings\n"); }
    bool On(const char* toggle) { return Widget<engine::Toggle>(toggle)->isOn(); }
    float Mixer(const char* parameter) {
        // Stands out in a failure if GetFloat leaves the variable unwritten.
        float db = 999;
        engine().audio().mixer().GetFloat(parameter, db);
        return db;
    }
};
}  // namespace

TEST_F(SettingsPanelTest, AFreshProfileShowsOptimumTheStoredEffectsAndTheGaragesMusicLevel) {
    StartGarage();
    // Read after the start, so the comparison covers opening the panel and nothing earlier.
    const std::string before = SaveBytes();
    OpenSettings();
    EXPECT_PLAYS("expect value effectVolume -20\nexpect value musicVolume 0\n");
    EXPECT_TRUE(On(kOptimum));
    EXPECT_FALSE(On(kLow));
    EXPECT_FALSE(On(kHigh));
    EXPECT_EQ(SaveBytes(), before) << "showing the settings changes nothing";
}

TEST_F(SettingsPanelTest, EachQualityIsAppliedSavedAndShownNextTime) {
    struct Case {
        const char* toggle;
        int level;
        bool effectsOff;
    };
    // Level 0 switches particles and skid marks off, 1 and 2 bring them back. Low comes again at
    // the end, so the flags must also change after having been cleared.
    const Case cases[] = {{kLow, 0, true}, {kOptimum, 1, false}, {kHigh, 2, false}, {kLow, 0, true}};
    StartGarage();
    OpenSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        EXPECT_PLAYS(std::string("toggle ") + c.toggle + "\n");
        EXPECT_EQ(player().settings_qualityLevel, c.level);
        EXPECT_EQ(engine().qualityLevel(), c.level);
        EXPECT_EQ(platform::VehicleSettings::Get().noParticleEffects, c.effectsOff);
        EXPECT_EQ(platform::VehicleSettings::Get().noSkidMarks, c.effectsOff);
        StartGarage();
        EXPECT_EQ(player().settings_qualityLevel, c.level) << "saved at once";
        OpenSettings();
        EXPECT_TRUE(On(c.toggle));
    }
}

TEST_F(SettingsPanelTest, TheMusicSliderIsHeardAtOnceAndTheEffectsSliderOnlyInTheNextDrive) {
    StartGarage();
    OpenSettings();
    // Both values are exact in binary floating point, so the checks can compare for equality;
    // rounding to whole decibels would lose the .5 and the .25.
    EXPECT_PLAYS("slide musicVolume -35.5\nslide effectVolume -12.25\n");
    EXPECT_EQ(Mixer("musicVolume"), -35.5f);
    EXPECT_EQ(Mixer("sfxVolume"), -80.0f) << "garage sounds stay muted";
    EXPECT_EQ(player().preferred_musicVolume, -35.5f) << "the exact slider value, not whole decibels";
    EXPECT_EQ(player().preferred_effectVolume, -12.25f);
    EXPECT_PLAYS("press Button_PanelSettings_Back\nexpect active panelMain\nexpect inactive panelSettings\n");

    StartGarage();
    EXPECT_EQ(player().preferred_effectVolume, -12.25f) << "saved at once";
    // The -35.5 was in the profile before the restart, yet starting the garage puts the preference
    // back to 0, unlike the effects level above.
    EXPECT_EQ(player().preferred_musicVolume, 0.0f) << "the garage plays its music at 0 again";
    OpenSettings();
    EXPECT_PLAYS("expect value effectVolume -12.25\nexpect value musicVolume 0\n");
}

TEST_F(SettingsPanelTest, AnUnknownStoredQualityLeavesTheTogglesAsTheyWere) {
    // Levels run from 0 to 2, so 7 matches no toggle. The panel must open without picking one,
    // which leaves all three off.
    WithProfile([](Player& p) { p.settings_qualityLevel = 7; });
    OpenSettings();
    EXPECT_FALSE(On(kLow) || On(kOptimum) || On(kHigh));
}
