// Copying object trees with Engine::Instantiate.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"

using namespace engine;

namespace {

// Builds a small object tree, copies it with Engine::Instantiate and checks pose, labels,
// references and wake-ups. The fixture sets up a root with one child plus an object outside the
// tree; two component types derive from Cloneable, and a third derives straight from Component and
// is expected to be missing from the copy. Reference fixing runs through RemapReferences, where
// each pointer is passed to the CloneMap: a target inside the tree must come back as its copy, one
// outside as the same object.
struct Part : Cloneable<Part> {
    int value = 0;
    int awakes = 0;
    void Awake() override { ++awakes; }
};

struct Holder : Cloneable<Holder> {
    Part* part = nullptr;         // inside the tree
    GameObject* child = nullptr;  // inside the tree
    GameObject* outside = nullptr;
    void RemapReferences(const CloneMap& map) override {
        part = map.Map(part);
        child = map.Map(child);
        // This target is not in the tree, yet it goes through the map too, which relies on Map
        // giving back a pointer it has no copy for.
        outside = map.Map(outside);
    }
};

struct NotCopyable : Component {};

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        root = engine.CreateObject("car");
        root->SetTag("Player");
        root->SetLayer(4);
        child = engine.CreateObject("wheel", root);
        child->transform().localPosition = {1, 0, 2};
        part = child->AddComponent<Part>();
        part->value = 7;
        holder = root->AddComponent<Holder>();
        holder->part = part;
        holder->child = child;
        holder->outside = engine.CreateObject("world");
        root->AddComponent<NotCopyable>();
    }
    Engine engine;
    GameObject *root = nullptr, *child = nullptr;
    Part* part = nullptr;
    Holder* holder = nullptr;
};

TEST_F(InstantiateTest, CopiesTheTreeAtThePoseAndPointsReferencesAtTheCopies) {
    GameObject* copy = engine.Instantiate(root, {10, 0, 0}, Quat::AxisAngle(Vec3::Up(), 90));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "car");
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->layer(), 4);
    ASSERT_EQ(copy->children().size(), 1u);
    GameObject* wheel = copy->children()[0];
    EXPECT_EQ(wheel->transform().localPosition, (Vec3{1, 0, 2}));
    // The quarter turn about the up axis carries local +z onto +x, so the wheel's offset of 2
    // along z gives 10 + 2 = 12; its offset of 1 along x ends up on the z axis.
    EXPECT_NEAR(wheel->transform().position().x, 12, 1e-4f);  // turned a quarter to the right
    auto* h = copy->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->child, wheel);
    EXPECT_EQ(h->part, wheel->GetComponent<Part>());
    EXPECT_EQ(h->part->value, 7);
    EXPECT_EQ(h->outside, holder->outside);  // outside the tree: the same object
    EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
    EXPECT_EQ(holder->part, part);  // the original is untouched
}

TEST_F(InstantiateTest, CopyOfAnInactiveOriginalWakesOnlyWhenSwitchedOn) {
    root->SetActive(false);
    GameObject* copy = engine.Instantiate(root, {}, {});
    EXPECT_FALSE(copy->activeSelf());
    Part* p = copy->children()[0]->GetComponent<Part>();
    int copied = p->awakes;  // the count is a field like any other and comes along
    // Frames run while the copy is still off, so a wake-up put off to the next frame would show
    // here as well.
    engine.RunFrames(2, 0.02f);
    EXPECT_EQ(p->awakes, copied);
    copy->SetActive(true);
    // No frame runs after the switch: SetActive itself has to wake the child's component, and just
    // once.
    EXPECT_EQ(p->awakes, copied + 1);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(InstantiateTest, NothingToCopyGivesNullAndALogLine) {
    // Emptied first, so that a line logged earlier cannot satisfy the check below.
    Log::ClearMemory();
    EXPECT_EQ(engine.Instantiate(nullptr, {}, {}), nullptr);
    EXPECT_TRUE(Log::Contains("cannot copy"));
}

}  // namespace
