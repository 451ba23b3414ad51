// The garage on a phone held in landscape, on every window shape from 4:3 to 21:9: in
// every screen, each control the player can touch is finger-sized, inside the safe
// area, clear of every other one and of the advert banner, and not hidden under a
// picture drawn over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/ui/canvas_frame.h"
#include "engine/ui/widget.h"
#include "garage_session.h"

using garage_testing::GarageTest;

namespace {
constexpr float kFinger = 60;  // canvas pixels, about 9 mm on a phone

// The window shapes a player may hold: phones with their notch and rounded corners
// (margins in points), a monitor, a tablet.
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

struct Touchable {
    std::string name;
    engine::UiRect rect;
};

bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Shown widgets in the order they are drawn: roots in creation order, each followed by
// its children, depth first; later ones lie on top and take the presses.
void CollectDrawn(engine::GameObject* o, std::vector<engine::Widget*>& out) {
    if (o->destroyed() || !o->activeSelf()) return;
    for (auto& c : o->components())
        if (auto* w = dynamic_cast<engine::Widget*>(c.get()); w && w->visible()) out.push_back(w);
    for (auto* ch : o->children()) CollectDrawn(ch, out);
}

bool IsWithin(const engine::GameObject* o, const engine::GameObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

class LayoutTest : public GarageTest {
protected:
    std::vector<engine::Widget*> Drawn() {
        std::vector<engine::Widget*> out;
        for (auto& o : engine().objects())
            if (!o->parent()) CollectDrawn(o.get(), out);
        return out;
    }
    // A touchable control with an opaque picture drawn over it cannot be pressed there.
    void CheckNothingCovers(const std::vector<Touchable>& shown) {
        auto drawn = Drawn();
        for (size_t i = 0; i < drawn.size(); ++i) {
            engine::GameObject& control = drawn[i]->gameObject();
            auto it = std::find_if(shown.begin(), shown.end(), [&](auto& t) { return t.name == control.name(); });
            if (it == shown.end()) continue;
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                auto* image = dynamic_cast<engine::Image*>(drawn[j]);
                if (!image || image->color.a <= 0.02f || IsWithin(&image->gameObject(), &control)) continue;
                EXPECT_FALSE(Overlap(it->rect, engine::Place(*image, frame)))
                    << image->gameObject().name() << " covers " << control.name();
            }
        }
    }
    std::vector<Touchable> Shown() {
        std::vector<Touchable> out;
        for (auto& o : engine().objects()) {
            if (o->destroyed() || !o->activeInHierarchy()) continue;
            if (auto* b = o->GetComponent<engine::Button>(); b && b->visible())
                out.push_back({o->name(), engine::Place(*b, frame)});
            if (auto* t = o->GetComponent<engine::Toggle>(); t && t->visible())
                out.push_back({o->name(), engine::Place(*t, frame)});
            if (auto* s = o->GetComponent<engine::Slider>(); s && s->visible() && s->interactable)
                out.push_back({o->name(), engine::Place(*s, frame)});
        }
        return out;
    }
    void CheckScreen(const std::string& screen) {
        SCOPED_TRACE(screen);
        auto shown = Shown();
        EXPECT_FALSE(shown.empty());
        const engine::UiRect safe = frame.SafeArea();
        for (size_t i = 0; i < shown.size(); ++i) {
            const auto& a = shown[i];
            EXPECT_GE(a.rect.x, safe.x - 0.01f) << a.name;
            EXPECT_GE(a.rect.y, safe.y - 0.01f) << a.name;
            EXPECT_LE(a.rect.x + a.rect.width, safe.x + safe.width + 0.01f) << a.name;
            EXPECT_LE(a.rect.y + a.rect.height, safe.y + safe.height + 0.01f) << a.name;
            bool slider = engine().FindAny(a.name)->GetComponent<engine::Slider>() != nullptr;
            // A slider is a long strip: its length is what the finger needs.
            if (!slider) {
                EXPECT_GE(a.rect.height, kFinger) << a.name;
                EXPECT_GE(a.rect.width, kFinger) << a.name;
            }
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(Overlap(a.rect, shown[j].rect)) << a.name << " and " << shown[j].name;
            if (banner) {
                EXPECT_FALSE(Overlap(a.rect, *banner)) << a.name << " lies under the advert banner";
            }
        }
        CheckNothingCovers(shown);
    }
    std::optional<engine::UiRect> banner;
    engine::CanvasFrame frame;
};
}  // namespace

TEST_F(LayoutTest, EveryGarageScreenHasFingerSizedControlsThatDoNotOverlap) {
    WithProfile([](fuelrun::Player& p) { p.Money = 0; });
    EXPECT_PLAYS("wait-until active AdBanner 3\n");
    engine::GameObject* strip = engine().Find("AdBanner") ? engine().Find("AdBanner")->FindChild("Strip") : nullptr;
    ASSERT_NE(strip, nullptr) << "the garage shows the advert banner";
    auto* bannerStrip = strip->GetComponent<engine::Image>();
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
        {"paint shop", "press Button_PanelUpgrage_Back\npress Button_PanelMain_Customizecolor\n"},
        {"settings", "press Back_Color\npress ButtonClick_PanelMain_Settings\n"},
        {"drive modes", "press Button_PanelSettings_Back\npress Button_PanelMain_Drive\n"},
        {"handling presets", "press Button_Drive_Free_Open\n"},
        {"reward", "press Button_Drive_Back\n"},
    };
    for (const Shape& shape : kShapes) {
      SCOPED_TRACE(shape.name);
      frame = engine::CanvasFrame::ForWindow(shape.width, shape.height, shape.safe);
      banner = engine::Place(*bannerStrip, frame);
      for (const Screen& s : screens) {
        EXPECT_PLAYS(s.script);
        if (std::string(s.name) == "reward") menu().panelRewardOk->SetActive(true);
        // Only the message is touchable while a message panel is up.
        if (Active("panelDontHaveEnoughMoney") || Active("panelRewardOk")) {
            auto shown = Shown();
            std::string top = Active("panelRewardOk") ? "Button_Panel_RewardOk_OK" : "Button_Panel_DontHaveEnoughMoney_OK";
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](auto& t) { return t.name == top; }));
            continue;
        }
        CheckScreen(s.name);
      }
      menu().panelRewardOk->SetActive(false);  // back to the main screen for the next shape
    }
}
