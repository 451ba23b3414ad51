// Animations on widgets, the animator's triggers, and activation that survives a
// hook moving its object.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/time.h"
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
