// The script driver: lines, failures with their numbers, and the headless game.
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/script_driver.h"
#include "engine/audio/audio_source.h"
#include "engine/file_io.h"
#include "engine/ui/widget.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include "profile/player.h"
#include "test_support.h"

using testing_support::StartGame;
using testing_support::TempDir;

namespace {
class ScriptDriverTest : public ::testing::Test {
protected:
    void SetUp() override { session = StartGame(dir.path(), true); }
    app::ScriptResult Run(const std::string& text) { return app::RunScript(*session, text); }
    TempDir dir;
    // Declared after the folder and so destroyed before it; the game never outlives its data.
    std::unique_ptr<app::GameSession> session;
};
}  // namespace

TEST_F(ScriptDriverTest, BadLinesFailWithTheirNumberAndReason) {
    struct Case { const char* script; int line; const char* why; };
    // Times must lie from 0 to 3600 seconds in each command that takes one here. A wait-until
    // without a time gives up after 10 seconds, as its message shows.
    const Case cases[] = {
        {"wait 0.1\nfly away\n", 2, "unknown command \"fly\""},
        {"# comment\n\npress Nowhere\n", 3, "there is no Nowhere"},
        {"\v\f\n\x0b \nfly\n", 3, "unknown command \"fly\""},  // lines of other white space hold nothing
        {"wait soon\n", 1, "'soon' is not a number of seconds from 0 to 3600"},
        // Huge and non-finite times are refused before a single frame runs.
        {"wait 1e30\n", 1, "'1e30' is not a number of seconds from 0 to 3600"},
        {"wait inf\n", 1, "'inf' is not a number of seconds from 0 to 3600"},
        {"wait nan\n", 1, "'nan' is not a number of seconds from 0 to 3600"},
        {"wait -1\n", 1, "'-1' is not a number of seconds from 0 to 3600"},
        {"wait-until active Nowhere 1e30\n", 1, "'1e30' is not a number of seconds from 0 to 3600"},
        {"hold throttle 1e30\n", 1, "'1e30' is not a number of seconds from 0 to 3600"},
        {"ads delay 1e30\n", 1, "'1e30' is not a number of seconds from 0 to 3600"},
        {"expect ads interstitials 1e30\n", 1, "usage: expect ads interstitials|rewarded|paid COUNT"},
        {"expect sound click loud\n", 1, "usage: expect sound NAME audible|silent"},
        {"expect sound no_such_clip audible\n", 1, "no_such_clip never played"},
        {"key Hyper\n", 1, "there is no key named Hyper"},
        {"expect log nothing like this\n", 1, "no log line contains \"nothing like this\""},
        {"wait-until active Nowhere 0.5\n", 1, "Nowhere did not become active within 0.5 s"},
        {"wait-until active Nowhere\n", 1, "Nowhere did not become active within 10 s"},
        {"expect colour x\n", 1, "there is no expectation colour"},
        {"slide\n", 1, "usage: slide NAME VALUE"},
    };
    // The cases share one session, so a failed script must leave the game able to run the next.
    // Reasons are compared whole, which fixes their exact wording.
    for (const Case& c : cases) {
        app::ScriptResult r = Run(c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(r.line, c.line) << c.script;
        EXPECT_EQ(r.why, c.why) << c.script;
    }
}

TEST_F(ScriptDriverTest, WidgetsArePressedTogglesSetAndTextsCompared) {
    auto& e = session->engine();
    e.RunFrames(3, 1.0f / 60);  // the garage has loaded: these objects belong to it
    auto* panel = e.CreateObject("panelTest");
    int presses = 0;
    // A child of the panel, so switching the panel off hides the button without touching the
    // button itself.
    auto* b = e.CreateObject("Button_Test", panel)->AddComponent<engine::Button>();
    b->onClick = [&] { ++presses; };
    auto* t = e.CreateObject("text_Test", panel)->AddComponent<engine::Text>();
    t->text = "FULL";
    auto* s = e.CreateObject("slider_Test", panel)->AddComponent<engine::Slider>();
    // The range has to include the -20 the script sets, or the slider could not hold that value.
    s->minValue = -80;
    s->maxValue = 0;

    // The text is compared with and without quotation marks: the marks belong to the script line
    // and are not part of the expected text.
    EXPECT_TRUE(Run("press Button_Test\nexpect text text_Test FULL\nexpect text text_Test \"FULL\"\n"
                    "slide slider_Test -20\nexpect value slider_Test -20\nexpect active panelTest\n").ok);
    EXPECT_EQ(presses, 1);
    b->interactable = false;
    EXPECT_EQ(Run("press Button_Test\n").why, "Button_Test cannot be pressed now");
    // The button is still not interactable here, yet the reason given is that it is not shown, so
    // being hidden is reported ahead of being disabled.
    panel->SetActive(false);
    EXPECT_EQ(Run("press Button_Test\n").why, "Button_Test is not shown");
    // The last line would fail as an unknown command if it were reached, so an ok result proves
    // that quit ends the script as a success.
    EXPECT_TRUE(Run("expect inactive panelTest\nquit\nfly away\n").ok) << "nothing runs after quit";
}

TEST_F(ScriptDriverTest, ScriptFilesThatHoldNoCommandsFail) {
    std::filesystem::create_directories(dir.file("a-folder"));
    std::ofstream(dir.file("empty.txt")) << "";
    std::ofstream(dir.file("comments.txt")) << "# nothing here\n\n   \n";
    std::ofstream(dir.file("good.txt")) << "wait 0.1\n";
    // Makes reads of this file fail with a permission error, without relying on file modes, which
    // do not stop a privileged user. The other files fail by their own nature.
    engine::SetReadFailures(dir.file("good.txt"), EACCES, 1000);
    struct Case { const char* file; const char* why; };
    for (Case c : {Case{"a-folder", "is not a regular file"}, Case{"missing.txt", "No such file"},
                   Case{"empty.txt", "holds no command"}, Case{"comments.txt", "holds no command"},
                   Case{"good.txt", "Permission denied"}}) {
        std::string text, why;
        // Reading reports failure by returning false and filling in why, while running the same
        // file gives status 2, so a script that could not run is never taken for one that passed.
        EXPECT_FALSE(app::ReadScriptFile(dir.file(c.file), &text, &why)) << c.file;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_EQ(app::RunScriptFile(*session, dir.file(c.file)), 2) << c.file;
    }
    // With the read failure withdrawn, the same file runs and gives 0, which shows that its
    // contents were never the problem.
    engine::SetReadFailures("", 0, 0);
    EXPECT_EQ(app::RunScriptFile(*session, dir.file("good.txt")), 0);
}

TEST_F(ScriptDriverTest, ExpectSoundTellsAnAudiblePlayFromASilentOne) {
    auto& e = session->engine();
    auto* source = e.CreateObject("speaker")->AddComponent<engine::AudioSource>();
    // Routes the speaker through the effects group, so the sfxVolume level decides whether its
    // clips are heard.
    source->outputAudioMixerGroup = &e.audio().mixer().sfx();
    engine::AudioClip beep;
    beep.name = "beep";
    beep.length = 0.1f;
    // At -80 the clip still counts as played, but silently. This is a different failure from a
    // clip that never played, which has its own message.
    e.audio().mixer().SetFloat("sfxVolume", -80);
    source->PlayOneShot(beep);
    EXPECT_TRUE(Run("expect sound beep silent\n").ok);
    EXPECT_EQ(Run("expect sound beep audible\n").why, "beep last played silently");
    e.audio().mixer().SetFloat("sfxVolume", -20);
    source->PlayOneShot(beep);
    EXPECT_TRUE(Run("expect sound beep audible\n").ok);
    // The mixer is still at -20, so it is the clip's own volume of 0 that makes this play silent:
    // both levels are taken into account.
    source->PlayOneShot(beep, 0.0f);  // the last play is the one that counts
    EXPECT_TRUE(Run("expect sound beep silent\n").ok);
}

TEST_F(ScriptDriverTest, KeysReachTheGameForOneFrame) {
    // The short wait lets the game run some frames before the key arrives. The log line shows that
    // the key was handled.
    app::ScriptResult r = Run("wait 0.1\nkey V\nexpect log GİRİŞ FONKSİYONU ÇALIŞTI\n");
    EXPECT_TRUE(r.ok) << r.why;
    // An exact balance, so a key that acted again on a second frame and changed the money twice
    // would be noticed.
    EXPECT_EQ(fuelrun::Player::Instance()->Money, 10005000);
}

TEST(CommandLine, OptionsAndTheirErrors) {
    auto ok = app::ParseCommandLine({"--headless", "--data-dir", "/tmp/x", "--frames", "30", "--dev", "--seed", "7"});
    ASSERT_TRUE(ok.options);
    EXPECT_TRUE(ok.options->headless);
    EXPECT_EQ(ok.options->dataDir, "/tmp/x");
    EXPECT_EQ(*ok.options->frames, 30);
    EXPECT_EQ(ok.options->seed, 7u);
    EXPECT_EQ(app::ParseCommandLine({"--frames"}).error, "--frames needs a value");
    EXPECT_EQ(app::ParseCommandLine({"--frames", "-3"}).error, "--frames needs a number of frames, not '-3'");
    EXPECT_EQ(app::ParseCommandLine({"--fly"}).error, "unknown option '--fly'");
    // An empty path would quietly mean the player's own folders or no script at all.
    EXPECT_EQ(app::ParseCommandLine({"--data-dir", ""}).error, "--data-dir needs a folder, not an empty value");
    EXPECT_EQ(app::ParseCommandLine({"--script", ""}).error, "--script needs a file, not an empty value");
    EXPECT_FALSE(app::ParseCommandLine({"--headless", "--data-dir", ""}).options);
}

TEST(CommandLine, WindowShapeFullScreenAndSafeArea) {
    auto ok = app::ParseCommandLine({"--window", "2340x1080", "--fullscreen", "--safe-area", "88,0,88,24"});
    ASSERT_TRUE(ok.options) << ok.error;
    EXPECT_EQ(ok.options->windowWidth, 2340);
    EXPECT_EQ(ok.options->windowHeight, 1080);
    EXPECT_TRUE(ok.options->fullscreen);
    EXPECT_EQ(ok.options->safeLeft, 88);
    EXPECT_EQ(ok.options->safeRight, 88);
    // The last of the four numbers is the bottom margin.
    EXPECT_EQ(ok.options->safeBottom, 24);
    auto plain = app::ParseCommandLine({});
    ASSERT_TRUE(plain.options);
    EXPECT_EQ(plain.options->windowWidth, 1280);
    EXPECT_EQ(plain.options->windowHeight, 720);
    EXPECT_FALSE(plain.options->fullscreen);
    // Two whole numbers with a small x between them are needed, and nothing after them. 100x100
    // has the right form but is refused for its size, and a capital X is not accepted.
    for (const char* bad : {"2340", "2340x", "x1080", "2340x1080x3", "100x100", "wide", "2340X1080", "-5x720"})
        EXPECT_NE(app::ParseCommandLine({"--window", bad}).error.find("--window needs WIDTHxHEIGHT"), std::string::npos)
            << bad;
    // Exactly four numbers, none of them negative: three, five, letters and -1 are each turned
    // away.
    for (const char* bad : {"1,2,3", "1,2,3,4,5", "a,b,c,d", "-1,0,0,0"})
        EXPECT_NE(app::ParseCommandLine({"--safe-area", bad}).error.find("--safe-area needs"), std::string::npos)
            << bad;
}

TEST(CommandLine, ViewScaleIsThePlatformsUnlessAsked) {
    // No value is different from false: it leaves the choice to the platform, while "fixed" sets
    // false outright. Code that reads the option must test for a value first.
    EXPECT_FALSE(app::ParseCommandLine({}).options->adaptiveViewScale.has_value());
    EXPECT_EQ(app::ParseCommandLine({"--view-scale", "adaptive"}).options->adaptiveViewScale, true);
    EXPECT_EQ(app::ParseCommandLine({"--view-scale", "fixed"}).options->adaptiveViewScale, false);
    EXPECT_EQ(app::ParseCommandLine({"--view-scale", "auto"}).error, "--view-scale needs adaptive or fixed, not 'auto'");
}
