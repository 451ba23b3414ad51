// The driving keys file: defaults, player changes, and damage.
#include "process_id.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "backends/sdl/control_bindings.h"
#include "engine/log.h"

namespace {
using backends::DriveAction;

// Gives a test a real place on disk for its controls file. The process id in the directory name
// keeps test processes running side by side apart, and TearDown removes the directory whole.
class ControlBindingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("fuelrun_controls_" + std::to_string(testing_support::ProcessId()));
        std::filesystem::create_directories(dir);
        path = (dir / "controls.cfg").string();
        engine::Log::SetEcho(false);
        // Emptied so that a test can count the log lines its own load wrote.
        engine::Log::ClearMemory();
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        engine::Log::SetEcho(true);
    }
    std::string Read() {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path dir;
    std::string path;
};

TEST(ControlBindings, DefaultsSurviveTheirOwnFileFormat) {
    auto defaults = backends::DefaultControlBindings();
    std::string why;
    // A round trip through text: keys and tilt steering must come back equal, or a written
    // defaults file would change the controls.
    auto back = backends::ParseControlBindings(backends::SerializeControlBindings(defaults), &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->keys, defaults.keys);
    EXPECT_EQ(back->tiltSteering, defaults.tiltSteering);
    // Q and E shift gears, and no key drives two actions.
    EXPECT_EQ(defaults.ActionOf(defaults.For(DriveAction::GearDown).at(0)), DriveAction::GearDown);
    EXPECT_EQ(defaults.ActionOf(defaults.For(DriveAction::GearUp).at(0)), DriveAction::GearUp);
}

TEST(ControlBindings, PlayerLinesReplaceOnlyTheirAction) {
    auto defaults = backends::DefaultControlBindings();
    std::string why;
    // Also covers the comment, the blank line, the leading space, a key name in lower case and
    // spaces round the comma. An action with nothing after '=' ends up with no keys, while one
    // that is not mentioned keeps its defaults.
    auto b = backends::ParseControlBindings("# mine\n\n nitro = left shift , X\nhandbrake =\ntilt_steering = off\n", &why);
    ASSERT_TRUE(b) << why;
    EXPECT_EQ(b->For(DriveAction::Nitro).size(), 2u);
    EXPECT_TRUE(b->For(DriveAction::Handbrake).empty());  // unbound on purpose
    EXPECT_EQ(b->For(DriveAction::Throttle), defaults.For(DriveAction::Throttle));
    EXPECT_FALSE(b->tiltSteering);
    EXPECT_EQ(b->ActionOf(b->For(DriveAction::Nitro)[1]), DriveAction::Nitro);
}

TEST(ControlBindings, DamagedLinesAreRefusedNamingTheLine) {
    // In each text the last line is the bad one; the second text starts with a good line to show
    // that one bad line refuses the whole text.
    const char* damaged[] = {
        "throttle Up\n",                 // no '='
        "throttle = Up\nturbo = T\n",    // no such action
        "brake = NoSuchKeyAtAll\n",      // no such key
        "tilt_steering = sideways\n",
        "gear_up = .,\xc0\xac\n",      // a comma (here spelt as an overlong UTF-8 sequence)
    };
    for (const char* text : damaged) {
        std::string why;
        EXPECT_FALSE(backends::ParseControlBindings(text, &why)) << text;
        EXPECT_NE(why.find("line "), std::string::npos) << text;
    }
}

TEST_F(ControlBindingsFile, MissingFileIsWrittenWithTheDefaults) {
    auto b = backends::LoadControlBindings(path);
    EXPECT_EQ(b.keys, backends::DefaultControlBindings().keys);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_NE(Read().find("gear_up = E"), std::string::npos);
}

TEST_F(ControlBindingsFile, DamagedFileGivesDefaultsOneLogLineAndStaysAsItWas) {
    // The first line is good, yet the defaults must come back whole: a damaged file is not used in
    // part.
    const std::string text = "throttle = Up\nsteer_left = ???\n";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load.
    std::ofstream(path) << text;
    auto b = backends::LoadControlBindings(path);
    EXPECT_EQ(b.keys, backends::DefaultControlBindings().keys);
    EXPECT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_TRUE(engine::Log::Contains("line 2"));
    EXPECT_EQ(Read(), text);  // the player's file is not overwritten
}

TEST_F(ControlBindingsFile, PlayerFileIsRead) {
    std::ofstream(path) << "gear_up = PageUp\n";
    auto b = backends::LoadControlBindings(path);
    ASSERT_EQ(b.For(DriveAction::GearUp).size(), 1u);
    EXPECT_NE(b.For(DriveAction::GearUp)[0], backends::DefaultControlBindings().For(DriveAction::GearUp)[0]);
    // A good file loads without a word in the log.
    EXPECT_TRUE(engine::Log::Lines().empty());
}

}  // namespace
