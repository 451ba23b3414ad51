// Every screen of the game on every window shape a player may hold, from 4:3 to 21:9:
// each control the player can touch is finger-sized, inside the safe area, clear of
// every other control and of the advert banner, and not hidden under a picture drawn
// over it; each text fits its box, stays inside the safe area and runs into no other
// text and no control it does not belong to.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "chase/chasing_mode_manager.h"
#include "drive/play_scene_manager.h"
#include "drive/play_scene_menu_manager.h"
#include "engine/ui/canvas_frame.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/widget.h"
#include "garage_session.h"
#include "platform/ad_service.h"
#include "platform/vehicle/player_vehicle.h"
#ifdef FUELRUN_HAS_WINDOW
#include "backends/imgui/text_layout.h"
#endif

using garage_testing::GarageTest;

namespace {
constexpr float kFinger = 60;  // canvas pixels, about 9 mm on a phone

// Phones with their notch and rounded corners (margins in points), a monitor, a tablet.
struct Shape {
    const char* name;
    float width, height;
    engine::SafeInsets safe;
};
const Shape kShapes[] = {
    {"16:9", 1920, 1080, {}},
    {"19.5:9", 2340, 1080, {88, 0, 88, 0}},
    {"21:9", 2520, 1080, {96, 0, 96, 24}},
    {"4:3", 2048, 1536, {}},
};

bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const engine::UiRect& r, const engine::UiRect& area) {
    const float e = 0.01f;
    return r.x >= area.x - e && r.y >= area.y - e && r.x + r.width <= area.x + area.width + e &&
           r.y + r.height <= area.y + area.height + e;
}

bool IsWithin(const engine::GameObject* o, const engine::GameObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

bool IsControl(const engine::Widget* w) {
    if (auto* s = dynamic_cast<const engine::Slider*>(w)) return s->interactable;
    return dynamic_cast<const engine::Button*>(w) || dynamic_cast<const engine::Toggle*>(w) ||
           dynamic_cast<const engine::HoldButton*>(w) || dynamic_cast<const engine::SteeringWheelControl*>(w);
}

// Shown widgets in the order they are drawn: roots in creation order, each followed by
// its children, depth first; later ones lie on top and take the presses.
void CollectDrawn(engine::GameObject* o, std::vector<engine::Widget*>& out) {
    if (o->destroyed() || !o->activeSelf()) return;
    for (auto& c : o->components())
        if (auto* w = dynamic_cast<engine::Widget*>(c.get()); w && w->visible()) out.push_back(w);
    for (auto* ch : o->children()) CollectDrawn(ch, out);
}

class LayoutTest : public GarageTest {
protected:
    std::vector<engine::Widget*> Drawn() {
        std::vector<engine::Widget*> out;
        for (auto& o : engine().objects())
            if (!o->parent()) CollectDrawn(o.get(), out);
        return out;
    }
    std::string Name(const engine::Widget* w) { return w->gameObject().name(); }

    // Only the topmost panel's controls are checked while a message or an advert covers
    // the screen: the rest lies under its dimmed backdrop.
    std::vector<engine::Widget*> OnTop(const std::vector<engine::Widget*>& drawn) {
        size_t from = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            auto* img = dynamic_cast<engine::Image*>(drawn[i]);
            if (!img || img->color.a < 0.5f) continue;
            engine::UiRect r = engine::Place(*img, frame);
            if (r.x <= 0 && r.y <= 0 && r.width >= frame.width && r.height >= frame.height) from = i;
        }
        return {drawn.begin() + static_cast<long>(from), drawn.end()};
    }

    void CheckControls(const std::vector<engine::Widget*>& drawn) {
        std::vector<engine::Widget*> controls;
        for (auto* w : drawn)
            if (IsControl(w)) controls.push_back(w);
        EXPECT_FALSE(controls.empty());
        const engine::UiRect safe = frame.SafeArea();
        for (size_t i = 0; i < controls.size(); ++i) {
            engine::Widget* a = controls[i];
            engine::UiRect r = engine::Place(*a, frame);
            EXPECT_TRUE(Inside(r, safe)) << Name(a) << " leaves the safe area";
            // A slider is a long strip: its length is what the finger needs.
            if (!dynamic_cast<engine::Slider*>(a)) {
                EXPECT_GE(r.height, kFinger) << Name(a) << " is smaller than a finger";
                EXPECT_GE(r.width, kFinger) << Name(a) << " is smaller than a finger";
            }
            for (size_t j = i + 1; j < controls.size(); ++j) {
                engine::Widget* b = controls[j];
                if (IsWithin(&b->gameObject(), &a->gameObject()) || IsWithin(&a->gameObject(), &b->gameObject()))
                    continue;
                EXPECT_FALSE(Overlap(r, engine::Place(*b, frame))) << Name(a) << " and " << Name(b);
            }
            if (banner && a->gameObject().name() != "Button_TellAFriend") {  // the banner's own
                EXPECT_FALSE(Overlap(r, *banner)) << Name(a) << " lies under the advert banner";
            }
            // A picture drawn over a control takes its presses.
            auto at = std::find(drawn.begin(), drawn.end(), a);
            for (auto it = at + 1; it != drawn.end(); ++it) {
                auto* image = dynamic_cast<engine::Image*>(*it);
                if (!image || image->color.a <= 0.02f || IsWithin(&image->gameObject(), &a->gameObject())) continue;
                EXPECT_FALSE(Overlap(r, engine::Place(*image, frame))) << Name(image) << " covers " << Name(a);
            }
        }
    }

#ifdef FUELRUN_HAS_WINDOW
    // Where the words of a widget are drawn, or nothing for a widget without words.
    std::optional<engine::UiRect> Ink(const engine::Widget& w, bool checkFit) {
        auto label = backends::LabelOf(w);
        if (!label) return std::nullopt;
        engine::UiRect placed = engine::Place(w, frame);
        engine::UiRect box{placed.x + label->box.x, placed.y + label->box.y, label->box.width, label->box.height};
        backends::TextBlock block = measure.Measure(label->text, label->size, label->bold, label->wrap ? box.width : 0);
        if (checkFit) {
            EXPECT_LE(block.width, box.width + 1) << '"' << label->text << "\" runs out of " << Name(&w);
            EXPECT_LE(block.height, box.height + 2) << '"' << label->text << "\" runs out of " << Name(&w) << " in "
                                                    << block.lines.size() << " lines";
        }
        float x = box.x;
        if (label->align == engine::TextAlign::Center) x += (box.width - block.width) / 2;
        if (label->align == engine::TextAlign::Right) x += box.width - block.width;
        return engine::UiRect{x, box.y + (box.height - block.height) / 2, block.width, block.height};
    }

    void CheckTexts(const std::vector<engine::Widget*>& drawn) {
        const engine::UiRect safe = frame.SafeArea();
        std::vector<std::pair<engine::Widget*, engine::UiRect>> inks;
        for (auto* w : drawn)
            if (auto ink = Ink(*w, true)) {
                EXPECT_TRUE(Inside(*ink, safe)) << Name(w) << "'s words leave the safe area";
                inks.push_back({w, *ink});
            }
        for (size_t i = 0; i < inks.size(); ++i) {
            auto [a, ra] = inks[i];
            for (size_t j = i + 1; j < inks.size(); ++j) {
                auto [b, rb] = inks[j];
                if (IsWithin(&a->gameObject(), &b->gameObject()) || IsWithin(&b->gameObject(), &a->gameObject()))
                    continue;
                EXPECT_FALSE(Overlap(ra, rb)) << "the words of " << Name(a) << " and " << Name(b) << " overlap";
            }
            // Words over a control they are not part of.
            for (auto* c : drawn) {
                if (!IsControl(c) || c == a || IsWithin(&a->gameObject(), &c->gameObject())) continue;
                EXPECT_FALSE(Overlap(ra, engine::Place(*c, frame))) << "the words of " << Name(a) << " lie on "
                                                                    << Name(c);
            }
        }
    }
    backends::TextMeasure measure;
#else
    void CheckTexts(const std::vector<engine::Widget*>&) {}
#endif

    void CheckScreen(const std::string& screen) {
        SCOPED_TRACE(screen);
        auto drawn = OnTop(Drawn());
        CheckControls(drawn);
        CheckTexts(drawn);
    }
    void EveryShape(const std::string& screen) {
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(shape.name);
            frame = engine::CanvasFrame::ForWindow(shape.width, shape.height, shape.safe);
            banner.reset();
            if (engine::GameObject* ad = engine().Find("AdBanner"))
                banner = engine::Place(*ad->FindChild("Strip")->GetComponent<engine::Image>(), frame);
            CheckScreen(screen);
        }
    }

    std::optional<engine::UiRect> banner;
    engine::CanvasFrame frame;
};
}  // namespace

// The banner's strip lies on the window's bottom edge on every shape, under a phone's
// home bar too, and meets the garage's footer: no strip of the garage shows below,
// beside or above it. Its words stay in the safe area.
TEST_F(LayoutTest, TheBannerSitsOnTheBottomEdgeOfEveryShape) {
    StartGarage();
    EXPECT_PLAYS("wait-until active AdBanner 3\n");
    engine::GameObject* ad = engine().Find("AdBanner");
    ASSERT_TRUE(ad);
    auto* strip = ad->FindChild("Strip")->GetComponent<engine::Image>();
    auto* words = ad->FindChild("Button_TellAFriend")->GetComponent<engine::Button>();
    auto* footer = Widget<engine::Image>("mainPanelFooter_Strip");
    ASSERT_TRUE(footer);
    const float e = 0.01f;
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        frame = engine::CanvasFrame::ForWindow(shape.width, shape.height, shape.safe);
        const engine::UiRect r = engine::Place(*strip, frame);
        EXPECT_NEAR(r.y + r.height, frame.height, e) << "a gap under the banner";
        EXPECT_NEAR(r.x, 0, e);
        EXPECT_NEAR(r.width, frame.width, e) << "the garage shows beside the banner";
        EXPECT_GE(r.height, 64 - e);
        const engine::UiRect f = engine::Place(*footer, frame);
        EXPECT_NEAR(f.y + f.height, r.y, e) << "the garage shows between the footer and the banner";
        const engine::UiRect w = engine::Place(*words, frame);
        EXPECT_LE(w.y + w.height, frame.height - frame.safe.bottom + e) << "the banner's words leave the safe area";
    }
}

TEST_F(LayoutTest, EveryGarageScreenFitsEveryWindowShape) {
    WithProfile([](fuelrun::Player& p) { p.Money = 0; });
    EXPECT_PLAYS("wait-until active AdBanner 3\n");
    ASSERT_TRUE(engine().Find("AdBanner")) << "the garage shows the advert banner";
    // Each step reaches a screen from the one before.
    struct Screen {
        const char* name;
        const char* script;
    };
    const Screen screens[] = {
        {"main, owned car", ""},
        {"main, locked car", "press NextCar\n"},
        {"not enough money", "press Button_PanelMain_BuyCar\n"},
        {"upgrade shop", "press Button_Panel_DontHaveEnoughMoney_OK\npress PrevCar\npress Button_PanelMain_UpgradeCar\n"},
        {"paint shop", "press Button_PanelUpgrage_Back\npress Button_PanelMain_Customizecolor\npress ChangeColor_Red\n"},
        {"paint shop, not enough money", "press Apply_Color\n"},
        {"settings", "press Button_Panel_DontHaveEnoughMoney_OK\npress Back_Color\npress ButtonClick_PanelMain_Settings\n"},
        {"drive modes", "press Button_PanelSettings_Back\npress Button_PanelMain_Drive\n"},
        {"handling presets", "press Button_Drive_Free_Open\n"},
        {"reward", "press Button_Drive_Back\n"},
    };
    for (const Screen& s : screens) {
        EXPECT_PLAYS(s.script);
        if (std::string(s.name) == "reward") menu().panelRewardOk->SetActive(true);
        engine().RunFrames(2, garage_testing::kFrame);  // the price tags and marks settle
        EveryShape(s.name);
    }
    menu().panelRewardOk->SetActive(false);
    // A purchase of the whole balance asks first, over the upgrade shop.
    player().Money = 5000;
    EXPECT_PLAYS("press Button_PanelMain_UpgradeCar\npress Button_Upgrade_TopSpeed\nexpect active panelConfirmPurchase\n");
    engine().RunFrames(2, garage_testing::kFrame);
    EveryShape("purchase question");
    EXPECT_PLAYS("press Button_ConfirmPurchase_No\npress Button_PanelUpgrage_Back\n");
    // The full-screen adverts over the garage, with their close buttons up.
    auto& ads = platform::AdService::Get();
    ads.SetFill(platform::AdFill::Always);
    ads.SetLoadDelay(0);
    ads.SetAutomaticViewer(false);
    ads.RequestInterstitial();
    ads.ShowInterstitial();
    engine().RunFrames(240, garage_testing::kFrame);
    ASSERT_TRUE(ads.interstitialShowing());
    EveryShape("interstitial advert");
    ads.CloseInterstitial();
    engine().RunFrames(2, garage_testing::kFrame);
    ads.ShowRewardedVideo([](const platform::AdReward&) {});
    engine().RunFrames(240, garage_testing::kFrame);
    ASSERT_TRUE(ads.rewardedShowing());
    EveryShape("rewarded advert");
    ads.CloseRewardedVideo();
}

// Each drive mode with each way of steering (and both gearboxes), then the drive's
// menus, the game over with its success panel, and the adverts over it.
TEST_F(LayoutTest, EveryDriveScreenFitsEveryWindowShape) {
    struct Drive {
        const char* name;
        const char* buttons;
        int control, gear;
    };
    const Drive drives[] = {
        {"free ride, wheel, manual", "press Button_Drive_Free_Open\npress Button_Drive_Free_Arcade\n", 0, 1},
        {"free ride, arrows", "press Button_Drive_Free_Open\npress Button_Drive_Free_Arcade\n", 1, 0},
        {"free ride, tilt", "press Button_Drive_Free_Open\npress Button_Drive_Free_Arcade\n", 2, 0},
        {"traffic, wheel", "press Button_Drive_Traffic\n", 0, 0},
        {"traffic, arrows, manual", "press Button_Drive_Traffic\n", 1, 1},
        {"traffic, tilt", "press Button_Drive_Traffic\n", 2, 0},
        {"chase, wheel", "press Button_Drive_Chasing\n", 0, 0},
        {"chase, arrows", "press Button_Drive_Chasing\n", 1, 0},
        {"chase, tilt, manual", "press Button_Drive_Chasing\n", 2, 1},
    };
    for (const Drive& d : drives) {
        SCOPED_TRACE(d.name);
        WithProfile([&](fuelrun::Player& p) {
            p.preferred_controlType = d.control;
            p.preferred_gearType = d.gear;
            p.car_1_Upgrade_Nos = true;  // the nitro button shows
        });
        EXPECT_PLAYS(std::string("press Button_PanelMain_Drive\n") + d.buttons);
        ASSERT_TRUE(engine().RunUntil([] { return fuelrun::PlaySceneManager::Instance() && platform::PlayerVehicle(); },
                                      3, garage_testing::kFrame));
        engine().RunFrames(240, garage_testing::kFrame);  // past the chase's count-in
        EveryShape("driving");
    }
    auto& drive = *fuelrun::PlaySceneMenuManager::Instance();
    drive.Open_PauseMenu();
    engine().RunFrames(2, garage_testing::kFrame);
    EveryShape("pause");
    EXPECT_PLAYS("press Button_Resume\npress Button_OpenUpgradeMenu\n");
    engine().RunFrames(2, garage_testing::kFrame);
    EveryShape("workshop");
    EXPECT_PLAYS("press Button_OpenSuspension\n");
    engine().RunFrames(2, garage_testing::kFrame);
    EveryShape("suspension");
    EXPECT_PLAYS("press Button_CloseSuspension\n");

    auto& ads = platform::AdService::Get();
    ads.SetFill(platform::AdFill::Always);
    ads.SetLoadDelay(0);
    ads.SetVideoLength(0.5f);
    ads.SetViewer(platform::AdViewer::WatchToEnd);
    fuelrun::Player::Instance()->Money = 5000;
    fuelrun::ChasingModeManager::Instance()->score = 1250;  // x2 is offered on a score
    engine().RunFrames(60, garage_testing::kFrame);  // the rewarded video loads
    drive.Open_Chasing_GameOver();
    engine().RunFrames(30, garage_testing::kFrame);
    EveryShape("game over");
    // The doubled revenue: the video plays to its end and the success panel shows.
    EXPECT_PLAYS("press Button_Chasing_DoubleRevenue\nwait-until active add_DoubleRevenue_Succeed 5\n");
    engine().RunFrames(30, garage_testing::kFrame);
    EveryShape("success");
}
