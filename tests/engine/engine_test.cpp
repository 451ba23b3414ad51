// The engine's frame, lifecycle, scenes and routines, stepped deterministically.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/single_instance.h"

using namespace engine;

namespace {
// Outlives each test's engine, so SetUp empties it; events from an earlier test would otherwise
// break the exact comparisons.
std::vector<std::string> g_events;

// Writes each hook it overrides as "id:Hook". FixedUpdate is not recorded, since the number of
// fixed steps varies from frame to frame and would upset the exact lists.
struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void Awake() override { g_events.push_back(id + ":Awake"); }
    void OnEnable() override { g_events.push_back(id + ":OnEnable"); }
    void Start() override { g_events.push_back(id + ":Start"); }
    void Update() override { g_events.push_back(id + ":Update"); }
    void LateUpdate() override { g_events.push_back(id + ":LateUpdate"); }
    void OnDisable() override { g_events.push_back(id + ":OnDisable"); }
    void OnDestroy() override { g_events.push_back(id + ":OnDestroy"); }
};

struct StepCounter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// Being a component ties the single instance to a scene object, so unloading the scene has to
// clear Instance().
struct Manager : Component, SingleInstance<Manager> {};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_events.clear();
        Log::SetEcho(false);
    }
    Engine engine;
};
}  // namespace

TEST_F(EngineTest, LifecycleRunsInOrderAndFollowsActivation) {
    GameObject* o = engine.CreateObject("car");
    o->AddComponent<Recorder>("a");
    // Awake and OnEnable have already run when AddComponent returns; Start waits for the next
    // frame, just before the first Update.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    engine.Frame(0.016f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));

    g_events.clear();
    o->SetActive(false);
    // A frame passes while the object is off and must add no Update. Switching it on again repeats
    // OnEnable but neither Awake nor Start.
    engine.Frame(0.016f);
    o->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:OnDisable", "a:OnEnable"}));

    g_events.clear();
    // Destruction is split: searches miss the object at once, but its components get one more
    // Update and LateUpdate before OnDisable and OnDestroy close the frame. The pointer therefore
    // stays usable until that frame has run.
    engine.Destroy(o);
    EXPECT_NE(engine.FindAny("car"), o) << "a destroyed object is not found any more";
    engine.Frame(0.016f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(EngineTest, InactiveParentDefersAwakeOfChildrenUntilActivated) {
    GameObject* panel = engine.CreateObject("panel");
    GameObject* button = engine.CreateObject("button", panel);
    panel->SetActive(false);
    button->AddComponent<Recorder>("b");
    EXPECT_TRUE(g_events.empty());
    // The object's own switch is still on; only the parent keeps it inactive. Find goes by the
    // whole chain of parents, FindAny ignores it.
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(button->activeInHierarchy());
    EXPECT_EQ(engine.Find("button"), nullptr);
    EXPECT_EQ(engine.FindAny("button"), button);
    panel->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"b:Awake", "b:OnEnable"}));
}

TEST_F(EngineTest, FixedStepsFollowGameTimeAndStopAtTimeScaleZero) {
    auto* counter = engine.CreateObject("c")->AddComponent<StepCounter>();
    engine.RunFrames(60, 1.0f / 60.0f);
    // One second of frames at 50 fixed steps a second; the tolerance of one covers rounding as
    // sixtieths of a second add up.
    EXPECT_NEAR(counter->steps, 50, 1);
    engine.clock().timeScale = 0;
    int before = counter->steps;
    double t = engine.clock().time;
    engine.RunFrames(60, 1.0f / 60.0f);
    EXPECT_EQ(counter->steps, before);
    EXPECT_EQ(engine.clock().time, t);
}

TEST_F(EngineTest, SceneLoadNeverCompletesInItsOwnFrameAndKeepsPersistentObjects) {
    engine.RegisterScene("Garage", [](Engine& e) { e.CreateObject("showcase")->AddComponent<Manager>(); });
    engine.RegisterScene("Play", [](Engine& e) { e.CreateObject("track"); });
    GameObject* keeper = engine.CreateObject("profile");
    engine.DontDestroyOnLoad(keeper);
    engine.CreateObject("temporary");

    // The call only queues the load, so the old scene stays whole until the next frame swaps it.
    // The returned handle is kept because that frame reports the outcome through it.
    auto load = engine.LoadSceneAsync("Garage");
    EXPECT_FALSE(load->isDone);
    EXPECT_NE(engine.Find("temporary"), nullptr);
    engine.Frame(0.016f);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine.Find("temporary"), nullptr);
    EXPECT_EQ(engine.Find("profile"), keeper);
    ASSERT_NE(Manager::Instance(), nullptr);

    engine.LoadSceneAsync("Play");
    engine.Frame(0.016f);
    EXPECT_EQ(Manager::Instance(), nullptr) << "the garage's single instance goes with its scene";
    EXPECT_NE(engine.Find("track"), nullptr);
    EXPECT_EQ(engine.activeScene(), "Play");

    // An unknown name is reported on the handle a frame later, and the current scene must not be
    // torn down before the name is known to be good.
    auto bad = engine.LoadSceneAsync("Nowhere");
    engine.Frame(0.016f);
    EXPECT_TRUE(bad->failed);
    EXPECT_NE(engine.Find("track"), nullptr) << "a failed load keeps the current scene";
}

namespace {
struct RoutineUser : Component {
    std::vector<std::string> log;
    bool flag = false;
    // Each log entry marks a resume, so the log's length tells which wait the routine is in. The
    // last wait reads flag through this, so the component has to outlive the routine.
    Routine Run() {
        log.push_back("begin");
        co_await NextFrame();
        log.push_back("frame");
        co_await WaitSeconds(1.5f);
        log.push_back("seconds");
        co_await WaitUntil([this] { return flag; });
        log.push_back("until");
    }
};
}  // namespace

TEST_F(EngineTest, RoutinesWaitOnGameTimeFramesAndConditions) {
    auto* r = engine.CreateObject("r")->AddComponent<RoutineUser>();
    // The body runs up to its first co_await before this returns, which is why "begin" is there
    // without a frame.
    r->StartRoutine(r->Run());
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"}));
    engine.Frame(0.1f);
    EXPECT_EQ(r->log.size(), 2u);

    engine.clock().timeScale = 0;  // paused: the wait in seconds stands still
    engine.RunFrames(200, 0.1f);
    EXPECT_EQ(r->log.size(), 2u);
    engine.clock().timeScale = 1;
    // 14 frames make 1.4 s of the 1.5 s wait, and two more make 1.6 s. Stopping at exactly 15
    // would depend on how the sum of tenths rounds.
    engine.RunFrames(14, 0.1f);
    EXPECT_EQ(r->log.size(), 2u);
    engine.RunFrames(2, 0.1f);
    EXPECT_EQ(r->log.size(), 3u);

    engine.RunFrames(3, 0.1f);
    EXPECT_EQ(r->log.size(), 3u);
    r->flag = true;
    engine.Frame(0.1f);
    EXPECT_EQ(r->log.back(), "until");
}

TEST_F(EngineTest, SwitchingAnObjectOffEndsItsRoutines) {
    auto* r = engine.CreateObject("r")->AddComponent<RoutineUser>();
    r->StartRoutine(r->Run());
    // Off and on with no frame between: the routine must end, not pause. The 20 s that follow
    // would be ample for it to log "frame" and "seconds" if it were still alive.
    r->gameObject().SetActive(false);
    r->gameObject().SetActive(true);
    engine.RunFrames(200, 0.1f);
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"}));
}

TEST_F(EngineTest, FindWithTagSkipsInactiveObjects) {
    GameObject* a = engine.CreateObject("a");
    GameObject* b = engine.CreateObject("b");
    a->SetTag("Player");
    b->SetTag("Player");
    // Both objects carry the tag, so only the activity check can make the search settle on b.
    a->SetActive(false);
    EXPECT_EQ(engine.FindWithTag("Player"), b);
    EXPECT_EQ(engine.FindWithTag("player"), nullptr) << "tags compare case-sensitively";
}

TEST_F(EngineTest, WorldTransformFollowsParent) {
    GameObject* p = engine.CreateObject("p");
    GameObject* c = engine.CreateObject("c", p);
    p->transform().localPosition = {10, 0, 0};
    p->transform().localRotation = Quat::AxisAngle(Vec3::Up(), 90);
    // The parent's quarter turn about the up axis carries the child's offset from z to x, so its
    // world x is 10 + 1 = 11 and its z is 0.
    c->transform().localPosition = {0, 0, 1};
    Vec3 w = c->transform().position();
    EXPECT_NEAR(w.x, 11, 1e-5);
    EXPECT_NEAR(w.z, 0, 1e-5);
    // Sets a world position, so it has to be converted back through the parent's turn and offset;
    // stored as a local position, it would read back as x = 10.
    c->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(c->transform().position().x, 0, 1e-5);
}
