// The outbound links: the game's own targets, kept in links.cfg, opened only when they
// are web addresses, and through the replaceable opener.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "garage_session.h"
#include "platform/links.h"

using garage_testing::GarageTest;
using platform::Link;
using platform::Links;

namespace {
// Replaces the opener with one that records each address, then presses the garage's link buttons
// and compares the record with what links.cfg or the defaults give. An address that is refused
// never reaches the opener, so it is simply absent from the record. Custom files must be written
// before StartGarage, because the garage writes a default file where none exists. The two plain
// tests at the end check the address rule and the behaviour without an opener, and need no garage.
class LinksTest : public GarageTest {
protected:
    void SetUp() override {
        Links::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The opener captures this fixture, so it must not stay installed once the fixture is gone.
    void TearDown() override { Links::SetOpener(nullptr); }
    void WriteLinks(const std::string& text) { std::ofstream(dir.file("links.cfg")) << text; }
    std::vector<std::string> opened;
};
}  // namespace

TEST_F(LinksTest, EachLinkButtonOpensItsOwnTargetAndAMissingFileGetsTheDefaults) {
    StartGarage();
    EXPECT_TRUE(std::filesystem::exists(dir.file("links.cfg"))) << "written when the garage opens";
    EXPECT_PLAYS("press Button_PanelMain_RateHeart\npress ButtonClick_PanelMain_Settings\n"
                 "press Button_PanelSettings_ButtonFacebook\npress Button_PanelSettings_ButtonTwitter\n"
                 "press Button_PanelSettings_ButtonInstagram\npress Button_PanelSettings_ButtonPrivacyPolicy\n");
    // In the order of the presses above, since the vectors are compared element by element.
    const std::vector<std::string> expected = {
        Links::DefaultTarget(Link::RateStore), Links::DefaultTarget(Link::Facebook),
        Links::DefaultTarget(Link::Twitter), Links::DefaultTarget(Link::Instagram),
        Links::DefaultTarget(Link::PrivacyPolicy)};
    EXPECT_EQ(opened, expected);
    for (const auto& url : expected) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_EQ(player().Money, 5000) << "a link changes nothing else";
}

TEST_F(LinksTest, ConfiguredTargetsAreUsedAndOnlyWebAddressesAreOpened) {
    // One usable address, one with another scheme and one without a host; the privacy policy is
    // left out, so its default must fill the gap.
    WriteLinks("fuelrun-settings 1\ns\tfacebook\thttps://example.org/our-page\ns\ttwitter\tfile:///etc/passwd\n"
               "s\tinstagram\thttp://\n");
    StartGarage();
    engine::Log::ClearMemory();
    EXPECT_PLAYS("press ButtonClick_PanelMain_Settings\npress Button_PanelSettings_ButtonFacebook\n"
                 "press Button_PanelSettings_ButtonTwitter\npress Button_PanelSettings_ButtonInstagram\n"
                 "press Button_PanelSettings_ButtonPrivacyPolicy\n");
    // Two of the four presses get through. The extra parentheses keep the macro from splitting its
    // arguments at the comma inside the braces.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/our-page", Links::DefaultTarget(Link::PrivacyPolicy)}));
    EXPECT_TRUE(engine::Log::Contains("not a web address; not opened: \"file:///etc/passwd\""));
}

TEST_F(LinksTest, ADamagedFileFallsBackToTheDefaultsWithOneLogLineAndIsKept) {
    const std::string damaged = "this is not a settings file\n";
    WriteLinks(damaged);
    engine::Log::ClearMemory();
    StartGarage();
    // Pressed twice so that a fallback reported on every use would show up as a second log line.
    EXPECT_PLAYS("press Button_PanelMain_RateHeart\npress Button_PanelMain_RateHeart\n");
    EXPECT_EQ(opened, (std::vector<std::string>(2, Links::DefaultTarget(Link::RateStore))));
    int lines = 0;
    // The comparison adds 1 for a line that mentions the links file and 0 otherwise.
    for (const auto& line : engine::Log::Lines()) lines += line.find("links file") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // Defaults are written only for a missing file; a damaged one keeps its bytes so that its
    // owner can repair it.
    EXPECT_EQ(testing_support::ReadFile(dir.file("links.cfg")), damaged);
}

TEST_F(LinksTest, TellAFriendSharesTheGamesPageWhereThePlatformCanElseOpensIt) {
    StartGarage();
    EXPECT_PLAYS("wait-until active Button_TellAFriend 10\npress Button_TellAFriend\n");
    EXPECT_EQ(opened, std::vector<std::string>{Links::DefaultTarget(Link::GamePage)});
    std::vector<std::string> shared;
    Links::SetSharer([&](const std::string& url, const std::string& text) {
        shared.push_back(url + " " + text);
        return true;
    });
    EXPECT_PLAYS("press Button_TellAFriend\n");
    Links::SetSharer(nullptr);
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].rfind(Links::DefaultTarget(Link::GamePage) + " FUEL RUN", 0), 0u) << shared[0];
    EXPECT_EQ(opened.size(), 1u) << "shared, not opened";
}

TEST_F(LinksTest, APlatformsOwnDefaultsAreWrittenAndUsedButTheFileStillDecides) {
    // A browser: no store page to rate in, and the page it was served from to share.
    Links::SetDefaultTarget(Link::RateStore, "https://fuelrun.games/");
    Links::SetDefaultTarget(Link::GamePage, "https://example.org/play/");
    StartGarage();
    EXPECT_PLAYS("wait-until active Button_TellAFriend 10\npress Button_PanelMain_RateHeart\npress Button_TellAFriend\n");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://fuelrun.games/", "https://example.org/play/"}));
    EXPECT_NE(testing_support::ReadFile(dir.file("links.cfg")).find("https://example.org/play/"), std::string::npos);

    WriteLinks("fuelrun-settings 1\ns\trateStore\thttps://example.org/rate\n");
    Links::Reload();
    Links::SetDefaultTarget(Link::RateStore, "");
    Links::SetDefaultTarget(Link::GamePage, "");
    opened.clear();
    EXPECT_PLAYS("press Button_PanelMain_RateHeart\n");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/rate"});
}

TEST(LinkAddresses, OnlyHttpAndHttpsWithAHostCount) {
    struct Case { const char* url; bool web; };
    const Case cases[] = {
        {"https://fuelrun.games/privacy", true}, {"HTTP://fuelrun.games", true}, {"http://a", true},
        {"https://", false}, {"https:///path", false}, {"ftp://fuelrun.games", false},
        {"javascript:alert(1)", false}, {"https://fuel run.games", false}, {"https://x\n.games", false},
        {"", false}, {"market://details?id=games.fuelrun.app", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Links::IsWebAddress(c.url), c.web) << c.url;
}

TEST(LinkOpener, WithoutAWindowALinkIsOnlyLogged) {
    engine::Log::SetEcho(false);
    engine::Log::ClearMemory();
    Links::SetOpener(nullptr);
    // Success is reported even though nothing but the log receives the address.
    EXPECT_TRUE(Links::Open(Link::Facebook));
    EXPECT_TRUE(engine::Log::Contains(std::string("open link (no window): ") + Links::DefaultTarget(Link::Facebook)));
}
