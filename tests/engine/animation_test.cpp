// Animations on widgets, the animator's triggers, and activation that survives a
// hook moving its object.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/panel_intro.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "engine/ui/counting_number.h"
#include "engine/ui/widget.h"

namespace {

class AnimationTest : public ::testing::Test {
protected:
    engine::Text* Label() {
        auto* t = engine.CreateObject("Label")->AddComponent<engine::Text>();
        t->rect = {100, 100, 200, 50};
        return t;
    }
    engine::Engine engine;
};

TEST_F(AnimationTest, AClipPopsInHoldsAndFadesOutOnGameTime) {
    engine::Text* label = Label();
    auto* anim = label->gameObject().AddComponent<engine::Animation>();
    anim->length = 1;
    engine.Frame(0.1f);
    EXPECT_EQ(label->color.a, 0) << "hidden until played";
    anim->Play();
    EXPECT_GT(label->rect.width, 200) << "it starts larger";
    engine.Frame(0.4f);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_EQ(label->color.a, 1);
    EXPECT_FLOAT_EQ(label->rect.width, 200);
    engine::Time::SetTimeScale(0);
    engine.RunFrames(60, 1.0f / 60);
    EXPECT_TRUE(anim->isPlaying()) << "a paused game holds it";
    engine::Time::SetTimeScale(1);
    engine.RunFrames(4, 0.2f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(label->color.a, 0);
    EXPECT_EQ(anim->playCount(), 1);
}

TEST_F(AnimationTest, TriggersPlayWhatIsBoundAndAreCountedEitherWay) {
    engine::Text* label = Label();
    auto* anim = label->gameObject().AddComponent<engine::Animation>();
    auto* animator = engine.CreateObject("Animator")->AddComponent<engine::Animator>();
    animator->Bind("AddPoint", anim);
    animator->SetTrigger("AddPoint");
    animator->SetTrigger("AddPoint");
    animator->SetTrigger("Unbound");
    EXPECT_EQ(anim->playCount(), 2);
    EXPECT_EQ(animator->TriggerCount("AddPoint"), 2);
    EXPECT_EQ(animator->TriggerCount("Unbound"), 1);
    EXPECT_EQ(animator->TriggerCount("Never"), 0);
}

// A component that moves its own object elsewhere as it is switched on, the way the
// pursuit zone rides off onto the car.
struct MovesAway : engine::Component {
    engine::GameObject* to = nullptr;
    void OnEnable() override { gameObject().SetParent(to); }
};
struct CountsEnables : engine::Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
};

TEST(Activation, ASiblingMovedAwayMidActivationDoesNotCostTheNextOneItsTurn) {
    engine::Engine engine;
    engine::GameObject* elsewhere = engine.CreateObject("Elsewhere");
    engine::GameObject* group = engine.CreateObject("Group");
    group->SetActive(false);
    engine.CreateObject("Mover", group)->AddComponent<MovesAway>()->to = elsewhere;
    auto* next = engine.CreateObject("Next", group)->AddComponent<CountsEnables>();
    group->SetActive(true);
    EXPECT_EQ(next->enables, 1);
    EXPECT_EQ(engine.FindAny("Mover")->parent(), elsewhere);
}

}  // namespace

namespace {

// Screens shown while the game is frozen still move: a clip on real time plays on
// at time scale 0, and a panel's intro runs its short fade and slide on real time,
// again every time the panel is switched on.
TEST_F(AnimationTest, RealTimeClipsAndPanelIntrosRunWhileTheGameIsFrozen) {
    engine::Text* label = Label();
    auto* anim = label->gameObject().AddComponent<engine::Animation>();
    anim->length = 0.5f;
    anim->unscaledTime = true;
    engine::GameObject* panel = engine.CreateObject("Panel");
    auto* intro = panel->AddComponent<engine::PanelIntro>();
    engine::GameObject* child = engine.CreateObject("Child", panel);
    engine::Time::SetTimeScale(0);
    engine.Frame(1.0f / 60);
    anim->Play();
    engine.RunFrames(40, 1.0f / 60);
    EXPECT_FALSE(anim->isPlaying()) << "played to its end at time scale 0";

    struct Step {
        float seconds, opacity;
    };
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing ? "shown again" : "first shown");
        panel->SetActive(false);
        panel->SetActive(true);
        EXPECT_EQ(engine::IntroOf(*child), intro);
        EXPECT_FLOAT_EQ(intro->Opacity(), 0);
        EXPECT_FLOAT_EQ(intro->Offset(), intro->slide);
        engine.RunFrames(6, 1.0f / 60);  // 0.1 s
        EXPECT_GT(intro->Opacity(), 0.4f);
        EXPECT_LT(intro->Opacity(), 0.7f);
        EXPECT_LT(intro->Offset(), intro->slide * 0.3f);
        engine.RunFrames(6, 1.0f / 60);  // 0.2 s: in place
        EXPECT_FLOAT_EQ(intro->Opacity(), 1);
        EXPECT_FLOAT_EQ(intro->Offset(), 0);
        EXPECT_EQ(engine::IntroOf(*child), nullptr) << "nothing to apply once in";
    }
    engine::Time::SetTimeScale(1);
}

// A read-out that counts: the first value shows at once, later ones are reached in
// the same short time however far, passing through the values between, and words
// show as they are.
TEST(CountingNumber, CountsToEachNewValueInTheSameShortTime) {
    engine::CountingNumber n;
    EXPECT_EQ(n.Step("5000", 0.016f), "5000");
    struct Case {
        const char* to;
        long long from, target;
    };
    for (const Case& c : {Case{"7500", 5000, 7500}, Case{"250", 7500, 250}, Case{"1000000", 250, 1000000}}) {
        SCOPED_TRACE(c.to);
        long long last = c.from;
        bool between = false;
        for (int frame = 0; frame < 36; ++frame) {  // 0.6 s at 60 frames a second
            long long shown = std::stoll(n.Step(c.to, 1.0f / 60));
            EXPECT_TRUE(c.target > c.from ? shown >= last : shown <= last) << "never turns back";
            between |= shown != c.from && shown != c.target;
            last = shown;
        }
        EXPECT_TRUE(between);
        EXPECT_EQ(n.Step(c.to, 1.0f / 60), c.to);
        EXPECT_FALSE(n.counting());
    }
    EXPECT_EQ(n.Step("FULL", 0.016f), "FULL");
}

}  // namespace
