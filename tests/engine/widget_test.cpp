// Buttons, toggle groups and sliders as the player uses them.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/widget.h"

using namespace engine;

// Drives buttons, toggles and sliders through the calls a player's input would lead to, and
// records what their callbacks report. Each test makes its own Engine, so no widget or group
// carries over. The callbacks write into local counters and lists, which shows not only the final
// state but also how often and in what order changes were announced.
TEST(Widgets, ButtonPressesOnlyWhenShownAndInteractable) {
    Engine e;
    GameObject* panel = e.CreateObject("panel");
    auto* b = e.CreateObject("Buy", panel)->AddComponent<Button>();
    int clicks = 0;
    b->onClick = [&] { ++clicks; };
    EXPECT_TRUE(b->Click());
    b->interactable = false;
    EXPECT_FALSE(b->Click());
    // Switched back on, so that the hidden parent is the only reason left for the next click to
    // fail.
    b->interactable = true;
    panel->SetActive(false);
    EXPECT_FALSE(b->Click());
    EXPECT_EQ(clicks, 1);
}

TEST(Widgets, ToggleGroupKeepsExactlyOneOn) {
    Engine e;
    auto* group = e.CreateObject("quality")->AddComponent<ToggleGroup>();
    Toggle* t[3];
    std::vector<std::pair<int, bool>> changes;
    for (int i = 0; i < 3; ++i) {
        t[i] = e.CreateObject("t" + std::to_string(i))->AddComponent<Toggle>();
        group->Register(t[i]);
        t[i]->onValueChanged = [&, i](bool on) { changes.push_back({i, on}); };
    }
    // Gives the group a starting choice without adding an entry to the list of changes.
    t[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(t[0]->Click());
    EXPECT_TRUE(t[0]->isOn());
    EXPECT_FALSE(t[1]->isOn());
    // The order matters: the toggle going on reports before the one it replaces goes off.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, true}, {1, false}}));
    t[0]->SetIsOn(false);  // the one that is on cannot be switched off alone
    EXPECT_TRUE(t[0]->isOn());
    changes.clear();
    t[0]->Click();  // pressing the one already on changes nothing
    EXPECT_TRUE(changes.empty());
}

TEST(Widgets, SliderClampsRoundsAndNotifiesOnlyOnChange) {
    Engine e;
    auto* s = e.CreateObject("musicVolume")->AddComponent<Slider>();
    s->minValue = -80;
    s->maxValue = 0;
    int calls = 0;
    // Starts outside the slider's range of -80 to 0, so it cannot pass for a reported value.
    float seen = 1;
    s->onValueChanged = [&](Slider& sl) { ++calls; seen = sl.value(); };
    s->SetValue(-20);
    s->SetValue(-20);
    EXPECT_EQ(calls, 1);
    s->SetValue(15);
    EXPECT_EQ(seen, 0);
    s->SetValue(-1000);
    EXPECT_EQ(seen, -80);
    s->wholeNumbers = true;
    s->SetValue(-10.6f);
    EXPECT_EQ(seen, -11);
    // The four are -20, 0 (from 15), -80 (from -1000) and -11 (from -10.6); the repeated -20 adds
    // none.
    EXPECT_EQ(calls, 4);
}
