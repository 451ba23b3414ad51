// How the garage shows what the player can do: the shown car's name and place, the
// stats with their values, buy buttons that say what is missing, the paint shop's
// marks, the money message, and the car kept in view beside the upgrade shop.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/camera.h"
#include "garage/car_table.h"
#include "garage/garage_looks.h"
#include "garage_session.h"

using namespace fuelrun;
using garage_testing::BrowseTo;
using garage_testing::GarageTest;

TEST_F(GarageTest, TheShownCarHasItsOwnNameAndItsPlaceInTheShowcase) {
    StartGarage();
    std::set<std::string> names;
    const auto& order = garage_scene::kShowcaseOrder;
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE("showcase position " + std::to_string(i));
        const CarRecord* car = FindCar(order[i]);
        std::string name = car->look.displayName;
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_PLAYS("expect text CarName " + name + "\nexpect text CarPlace " + std::to_string(i + 1) + " / 11\n");
        EXPECT_TRUE(names.insert(name).second) << name << " names two cars";
        EXPECT_PLAYS("press NextCar\n");
    }
    EXPECT_PLAYS("expect text CarPlace 1 / 11\npress PrevCar\nexpect text CarPlace 11 / 11\n");
}

TEST_F(GarageTest, EachStatBarShowsItsValue) {
    WithProfile([](Player& p) { p.car_1_Upgrade_Speed = 170; });
    EXPECT_PLAYS("expect value sliderSpeed 170\nexpect text sliderSpeed_Value 170 km/h\n"
                 "expect text sliderAcc_Value Gentle\nexpect text sliderHandling_Value Soft\n"
                 "expect text sliderFuel_Value 90 L\n" +
                 BrowseTo(23) + "expect text sliderSpeed_Value " + std::to_string(player().car_23_Upgrade_Speed) +
                 " km/h\n");
}

// A row the balance cannot pay says how much is missing; pressing it still does what
// the shop's rules say: nothing for an upgrade, the money panel for a car or a paint.
TEST_F(GarageTest, UnaffordableBuyButtonsTellWhatIsMissing) {
    WithProfile([](Player& p) {
        p.Money = 12000;
        p.car_1_Upgrade_Turbo = true;  // a full row shows no shortfall
    });
    EXPECT_PLAYS("press Button_PanelMain_UpgradeCar\n");
    engine().RunFrames(2, garage_testing::kFrame);
    EXPECT_PLAYS("expect inactive text_TopSpeed_Value_Missing\nexpect inactive text_Turbo_Value_Missing\n"
                 "expect active text_Nitro_Value\nexpect inactive text_Nitro_Value_Missing\n");
    auto* speedBuy = Widget<engine::Button>("Button_Upgrade_TopSpeed");
    auto* nitroBuy = Widget<engine::Button>("Button_Upgrade_Nitro");
    WithProfile([](Player& p) { p.Money = 4000; });
    EXPECT_PLAYS("press Button_PanelMain_UpgradeCar\n");
    engine().RunFrames(2, garage_testing::kFrame);
    speedBuy = Widget<engine::Button>("Button_Upgrade_TopSpeed");
    nitroBuy = Widget<engine::Button>("Button_Upgrade_Nitro");
    EXPECT_PLAYS("expect text text_TopSpeed_Value_Missing NEED 1000 MORE\n"
                 "expect text text_Nitro_Value_Missing NEED 6000 MORE\n");
    engine::Color go = Widget<engine::Button>("Button_PanelUpgrage_Back")->color;
    EXPECT_NE(speedBuy->color.g, go.g) << "an unaffordable BUY looks different from the others";
    const std::string before = SaveBytes();
    EXPECT_PLAYS("press Button_Upgrade_TopSpeed\nexpect inactive panelDontHaveEnoughMoney\n"
                 "expect text text_Money 4000\npress Button_PanelUpgrage_Back\n");
    EXPECT_EQ(SaveBytes(), before);
    (void)nitroBuy;

    // The car: its shortfall under the price, and the money panel says it too.
    EXPECT_PLAYS(BrowseTo(8) + "expect text carNotOwned_Missing NEED 31000 MORE\n"
                 "press Button_PanelMain_BuyCar\nexpect active panelDontHaveEnoughMoney\n");
    auto* message = Widget<engine::Text>("panelDontHaveEnoughMoney_Message");
    EXPECT_NE(message->text.find("31000 more"), std::string::npos) << message->text;
    EXPECT_PLAYS("press Button_Panel_DontHaveEnoughMoney_OK\n");
}

TEST_F(GarageTest, ThePaintShopMarksTheCurrentAndThePreviewedColourAndWhatApplyLacks) {
    WithProfile([](Player& p) { p.Money = 700; });
    EXPECT_PLAYS("press Button_PanelMain_Customizecolor\npress ChangeColor_Red\n");
    engine().RunFrames(2, garage_testing::kFrame);
    auto rectOf = [&](const char* name) { return engine().FindAny(name)->GetComponent<engine::Widget>()->rect; };
    auto centreX = [](engine::UiRect r) { return r.x + r.width / 2; };
    EXPECT_FLOAT_EQ(centreX(rectOf("PaintPreviewRing")), centreX(rectOf("ChangeColor_Red")));
    EXPECT_FLOAT_EQ(centreX(rectOf("PaintCurrentTag_Text")), centreX(rectOf("ChangeColor_Green")));
    EXPECT_PLAYS("expect text Apply_Color_Missing NEED 300 MORE\npress Apply_Color\n"
                 "expect active panelDontHaveEnoughMoney\n");
    auto* message = Widget<engine::Text>("panelDontHaveEnoughMoney_Message");
    EXPECT_NE(message->text.find("300 more"), std::string::npos) << message->text;
    // The colour the car wears is not sold again, so nothing is missing for it.
    EXPECT_PLAYS("press Button_Panel_DontHaveEnoughMoney_OK\npress ChangeColor_Green\n");
    engine().RunFrames(2, garage_testing::kFrame);
    EXPECT_PLAYS("expect inactive Apply_Color_Missing\n");
    EXPECT_FLOAT_EQ(centreX(rectOf("PaintPreviewRing")), centreX(rectOf("ChangeColor_Green")));
}

// Where the showcase's middle shows on the screen, in canvas units.
namespace {
engine::Vec3 ToCamera(const engine::GameObject& cam, engine::Vec3 world) {
    return cam.transform().rotation().Conjugate().Rotate(world - cam.transform().position());
}
}  // namespace

TEST_F(GarageTest, TheCarStaysInViewBesideTheUpgradeShopOnEveryShape) {
    StartGarage();
    struct Shape {
        const char* name;
        float w, h;
    };
    for (const Shape& s : {Shape{"16:9", 1920, 1080}, Shape{"21:9", 2520, 1080}, Shape{"4:3", 2048, 1536}}) {
        SCOPED_TRACE(s.name);
        engine::CanvasFrame frame = engine::CanvasFrame::ForWindow(s.w, s.h);
        engine().SetCanvasFrame(frame);
        EXPECT_PLAYS("press Button_PanelMain_UpgradeCar\n");
        engine().RunFrames(60, garage_testing::kFrame);
        engine::GameObject* cam = menu().menuCam;
        float fov = cam->GetComponent<engine::Camera>()->fieldOfView * engine::kDegToRad;
        auto screenX = [&](engine::Vec3 world) {
            engine::Vec3 c = ToCamera(*cam, world);
            float halfHeight = c.z * std::tan(fov / 2);  // metres, at that depth
            return frame.width / 2 + c.x / halfHeight * frame.height / 2;
        };
        float stats = engine::Place(*Widget<engine::Image>("panelCarStats_Background"), frame).x +
                      Widget<engine::Image>("panelCarStats_Background")->rect.width;
        float shop = engine::Place(*Widget<engine::Image>("panelUpgradeCar_Background"), frame).x;
        // The turntable's middle, and the ends of the longest car however it stands.
        for (float along : {-2.4f, 0.0f, 2.4f}) {
            for (engine::Vec3 p : {engine::Vec3{along, 0.7f, 0}, engine::Vec3{0, 0.7f, along}}) {
                float x = screenX(p);
                EXPECT_GT(x, stats) << "hidden by the stats at " << along;
                EXPECT_LT(x, shop) << "hidden by the shop at " << along;
            }
        }
        EXPECT_PLAYS("press Button_PanelUpgrage_Back\n");
    }
}
