// The chase's game-over screen: what it shows, the frozen and silent game behind it,
// the best score, and the revenue paid only on leaving, doubled after a watched
// rewarded advert.
#include "backends/headless/headless_audio.h"
#include "chase/chasing_mode_manager.h"
#include "drive_session.h"
#include "engine/anim/animator.h"
#include "engine/ui/widget.h"
#include "platform/ad_service.h"
#include "profile/save_system.h"

namespace {

// Each test enters a drive with a chosen score, opens the game-over screen by calling the menu
// directly and then presses its buttons by script. No chase has to be driven until the fuel runs
// out.
class GameOverTest : public drive_testing::DriveTest {
protected:
    // A drive with a chase score standing by, as the chase leaves it when the tank is dry.
    void DriveWithScore(int score, int money, int best) {
        // The profile has to be in place before the drive is entered.
        WithProfile([&](fuelrun::Player& p) {
            p.Money = money;
            p.bestScore = best;
        });
        ASSERT_TRUE(EnterDrive());
        engine::GameObject* holder = engine().CreateObject("ChaseScore");
        // Switched off before the component is added, so the chase manager is never attached to an
        // active object and serves purely to hold the score.
        holder->SetActive(false);
        holder->AddComponent<fuelrun::ChasingModeManager>()->score = score;
    }
    float Level(const char* parameter) { return testing_support::MixerLevel(engine(), parameter); }
    // Reads the save file, not the player in memory, so a test can tell money that was paid from
    // money that was saved. With no save it gives default values.
    fuelrun::PlayerData Saved() { return fuelrun::SaveSystem::LoadPlayer().value_or(fuelrun::PlayerData{}); }
    // Makes adverts predictable: there is always one to load, without delay, and it lasts half a
    // second. The viewer decides whether it is watched to the end. Loading still takes frames, so
    // callers wait until the advert is ready.
    void Adverts(platform::AdViewer viewer) {
        auto& ads = platform::AdService::Get();
        ads.SetFill(platform::AdFill::Always);
        ads.SetLoadDelay(0);
        ads.SetVideoLength(0.5f);
        ads.SetViewer(viewer);
    }
};

TEST_F(GameOverTest, OpeningFreezesSilencesAndShowsTheChase) {
    DriveWithScore(1250, 5000, 0);
    auto* heard = engine().audio().backendAs<backends::HeadlessAudio>();
    ASSERT_NE(heard, nullptr);
    menu().Open_Chasing_GameOver();
    EXPECT_EQ(heard->timesPlayed("game_over"), 1);
    auto& mixer = engine().audio().mixer();
    for (const auto& e : heard->events()) {
        if (e.name == "game_over") {
            EXPECT_EQ(e.group, "Interface") << "through a group the game over leaves on";
        }
    }
    EXPECT_GT(mixer.GroupGain(&mixer.interface()), 0.0f);
    EXPECT_TRUE(Active("canvasGameOver"));
    EXPECT_FALSE(Active("canvasControl"));
    EXPECT_FALSE(Active("canvasPauseMenu"));
    EXPECT_FALSE(Active("canvasPlayUpgradeMenu"));
    EXPECT_FALSE(Active("add_DoubleRevenue_Succeed"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FLOAT_EQ(Level("musicVolume"), -80);
    EXPECT_FLOAT_EQ(Level("sfxVolume"), -80);
    EXPECT_FLOAT_EQ(player().preferred_musicVolume, -80);
    EXPECT_EQ(menu().gameOverScreenAnimator->TriggerCount("PlayAnim"), 1);
    EXPECT_PLAYS("expect text endScore 1250\nexpect text money 5000\nexpect text doublePrice 2500\n"
                 "expect text bestScore 1250\nexpect money 5000\n");
}

TEST_F(GameOverTest, RevenueIsTheScoreOrTwiceItAfterTheAdvert) {
    struct Case {
        int score, money;
        bool advert;
        int after;
    };
    // A score of 0 has nothing to double: its advert button cannot be pressed (below).
    const Case cases[] = {{1250, 5000, false, 6250}, {1250, 5000, true, 7500}, {0, 5000, false, 5000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.score << (c.advert ? " with the advert" : ""));
        DriveWithScore(c.score, c.money, 0);
        menu().Open_Chasing_GameOver();
        if (c.advert) {
            Adverts(platform::AdViewer::WatchToEnd);
            ASSERT_TRUE(engine().RunUntil([] { return platform::AdService::Get().IsRewardedVideoReady(); }, 3,
                                          drive_testing::kFrame));
            // Once the advert has been watched, the offer and the ordinary way out must both be
            // gone, or the revenue could be collected twice. The money stays unchanged until the
            // success panel's own button is pressed.
            EXPECT_PLAYS("press Button_Chasing_DoubleRevenue\nwait-until active add_DoubleRevenue_Succeed 5\n"
                         "expect text doubleRevenue_succeed_money " +
                         std::to_string(2 * c.score) + "\nexpect inactive DoubleOffer\n"
                         "expect inactive Button_Chasing_EndMainMenu\nexpect money " + std::to_string(c.money) +
                         "\npress Button_DoubleAddSucced_Ok\n");
        } else {
            EXPECT_PLAYS("press Button_Chasing_EndMainMenu\n");
        }
        EXPECT_EQ(Saved().money, c.after);
        ASSERT_TRUE(InGarage());
        EXPECT_EQ(player().Money, c.after);
        // Ends the game so that the next case starts a fresh one from its own profile.
        session.reset();
    }
}

// The card's extras: the revenue on its own line, the mark of a beaten best score,
// and a double-revenue button only where there is something to double.
TEST_F(GameOverTest, CardMarksANewBestAndOffersTheAdvertOnlyForAScore) {
    struct Case {
        int best, score;
        bool newBest, canDouble;
    };
    // Equalling the best, 1500 against 1500, is not a new best, and neither is 0 against 0.
    // Doubling depends on the score alone, so a score below the best can still be doubled.
    const Case cases[] = {{3000, 2000, false, true}, {3000, 4000, true, true}, {0, 0, false, false},
                          {1500, 1500, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "best " << c.best << ", score " << c.score);
        DriveWithScore(c.score, 5000, c.best);
        menu().Open_Chasing_GameOver();
        EXPECT_PLAYS("expect text revenue " + std::to_string(c.score) + "\nexpect " +
                     (c.newBest ? "active" : "inactive") + " NewBestMark\n");
        ASSERT_NE(menu().doubleRevenueButton, nullptr);
        EXPECT_EQ(menu().doubleRevenueButton->interactable, c.canDouble);
        // Click reports whether the press was accepted, so this checks that the disabled button
        // really refuses it and does not merely look disabled.
        EXPECT_EQ(menu().doubleRevenueButton->Click(), c.canDouble);
        session.reset();
    }
}

// Nothing of the drive shows through or comes back: the suspension panel closes
// with the others (its DONE would bring the drive panel back), and the minimap,
// mirror, view button and the chase's labels are hidden.
TEST_F(GameOverTest, ScreenStandsAloneOverTheDrive) {
    DriveWithScore(750, 5000, 0);
    // Opens the suspension panel first and confirms it is active, since its being inactive
    // afterwards would otherwise prove nothing.
    EXPECT_PLAYS("expect active MinimapPanel\npress Button_OpenUpgradeMenu\npress Button_OpenSuspension\n"
                 "expect active suspensionMenu\n");
    menu().Open_Chasing_GameOver();
    EXPECT_PLAYS("expect inactive suspensionMenu\nexpect inactive canvasControl\nexpect inactive MinimapPanel\n"
                 "expect inactive RearMirror\nexpect inactive Button_ChangeView\nexpect inactive ChaseHud\n"
                 "expect active canvasGameOver\n");
}

TEST_F(GameOverTest, AdvertClosedEarlyPaysNothingExtra) {
    DriveWithScore(1000, 5000, 0);
    menu().Open_Chasing_GameOver();
    Adverts(platform::AdViewer::CloseEarly);
    ASSERT_TRUE(engine().RunUntil([] { return platform::AdService::Get().IsRewardedVideoReady(); }, 3,
                                  drive_testing::kFrame));
    // Two seconds are well beyond the half-second video, so a reward would have shown by then. The
    // game must still be frozen, and leaving pays the plain 1000.
    EXPECT_PLAYS("press Button_Chasing_DoubleRevenue\nwait 2\nexpect inactive add_DoubleRevenue_Succeed\n"
                 "expect money 5000\nexpect timescale 0\npress Button_Chasing_EndMainMenu\n");
    EXPECT_EQ(Saved().money, 6000);
}

TEST_F(GameOverTest, BestScoreRisesOnlyAboveTheOldOneAndIsSavedOnLeaving) {
    struct Case {
        int best, score, shown;
    };
    for (const Case& c : {Case{3000, 2000, 3000}, Case{3000, 4000, 4000}}) {
        SCOPED_TRACE(c.score);
        DriveWithScore(c.score, 5000, c.best);
        menu().Open_Chasing_GameOver();
        EXPECT_PLAYS("expect text bestScore " + std::to_string(c.shown) + "\nexpect bestscore " +
                     std::to_string(c.shown) + "\n");
        // The new best is already shown and held in memory at this point, while the file still has
        // the old one; leaving writes it together with the money.
        EXPECT_EQ(Saved().bestScore, c.best) << "nothing is saved before a button";
        EXPECT_PLAYS("press Button_Chasing_EndMainMenu\n");
        fuelrun::PlayerData saved = Saved();
        EXPECT_EQ(saved.bestScore, c.shown);
        EXPECT_FLOAT_EQ(saved.preferred_musicVolume, -80) << "the silence is saved with the revenue";
        session.reset();
    }
}

TEST_F(GameOverTest, SecondPressBeforeTheGarageLoadsPaysOnce) {
    DriveWithScore(500, 5000, 0);
    menu().Open_Chasing_GameOver();
    // Called twice with no frame in between, so the scene change cannot have removed the menu
    // before the second call. Paying twice would give 6000.
    menu().Button_Chasing_EndMainMenu();
    menu().Button_Chasing_EndMainMenu();
    EXPECT_EQ(player().Money, 5500);
}

}  // namespace
