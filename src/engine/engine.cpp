/*
 * Drives the frame around deferred work: Destroy, StopRoutines and LoadSceneAsync only mark or
 * queue, and Frame carries the work out at fixed points. Scene loads come first in a frame and the
 * freeing of destroyed objects near its end; both go through DestroyNow, which runs the hooks and
 * then drops the raw component pointers before the objects that own them. g_current names the
 * engine that Engine::Get and the Time functions reach; the constructor, the destructor and Frame
 * set it.
 */
#include "engine/engine.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/log.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

// Without an engine these two give 0, while the Time functions below go through Engine::Get and
// abort.
double CurrentGameTime() { return g_current ? g_current->clock().time : 0.0; }
long CurrentFrame() { return g_current ? g_current->clock().frameCount : 0; }

double Time::time() { return Engine::Get().clock().time; }
float Time::deltaTime() { return Engine::Get().clock().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::Get().clock().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Engine::Get().clock().fixedDeltaTime; }
float Time::timeScale() { return Engine::Get().clock().timeScale; }
// Frame works out deltaTime once near its start, so a new scale shows from the next frame.
// Negative scales become 0, which stops game time.
void Time::SetTimeScale(float scale) { Engine::Get().clock().timeScale = scale < 0 ? 0 : scale; }
long Time::frameCount() { return Engine::Get().clock().frameCount; }

// config_ is declared before settings_, so the path comes from the filled member and not from the
// moved-from argument.
Engine::Engine(EngineConfig config) : config_(std::move(config)), settings_(config_.settingsPath) {
    // Engines nest: the destructor puts the previous one back, so they have to be destroyed in
    // reverse order of creation.
    previous_ = g_current;
    g_current = this;
    StructureChanged();
}

void Engine::StructureChanged() {
    // One count for every engine, so that a stamp never names two engines' scenes.
    static std::atomic<unsigned long> stamps{0};
    // The first stamp handed out is 1, so a cache that starts from 0 does not match a new engine.
    structureStamp_ = ++stamps;
}

Engine::~Engine() {
    std::vector<GameObject*> all;
    for (auto& o : objects_)
        if (!o->parent_) all.push_back(o.get());
    // Roots kept across scene changes go too. This runs while systems_ is still filled, so each
    // system hears of every object that goes.
    DestroyNow(all);
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    systems_.clear();
    g_current = previous_;
}

Engine& Engine::Get() {
    if (!g_current) {
        std::fputs("fuelrun: no engine is running\n", stderr);
        std::abort();
    }
    return *g_current;
}

Engine* Engine::TryGet() { return g_current; }

GameObject* Engine::CreateObject(const std::string& name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, name));
    StructureChanged();
    GameObject* o = objects_.back().get();
    o->sceneHandle_ = sceneHandle_;
    if (parent) o->SetParent(parent);
    return o;
}

void Engine::MarkDestroyed(GameObject* o) {
    if (o->destroyed_) return;
    o->destroyed_ = true;
    // An object already marked ends the descent above.
    for (auto* ch : o->children_) MarkDestroyed(ch);
}

void Engine::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    // The object stays in memory until the frame's end, so pointers to it hold for now, but the
    // Find functions skip it at once.
    MarkDestroyed(object);
    anyDestroyed_ = true;
}

void Engine::Destroy(Component* c) {
    if (!c || c->destroyed_) return;
    c->destroyed_ = true;
    anyDestroyed_ = true;
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // ProcessSceneLoads looks at the flag on roots only, so keeping a child means keeping its
    // whole tree.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    root->persistent_ = true;
}

GameObject* Engine::Find(const std::string& name) const {
    // The earliest match in objects_ wins when several active objects share the name.
    for (auto& o : objects_)
        if (!o->destroyed_ && o->name_ == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Engine::FindAny(const std::string& name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->scene = name;
    pendingLoads_.push_back(load);
    return load;
}

void Engine::BuildScene(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("there is no scene named '" + name + "'");
        return;
    }
    activeScene_ = name;
    it->second(*this);
}

void Engine::ProcessSceneLoads() {
    if (pendingLoads_.empty()) return;
    // The queue is emptied before any builder or hook runs, so a load requested by one of them
    // waits for the next frame.
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& load : loads) {
        auto it = builders_.find(load->scene);
        if (it == builders_.end()) {
            Log::Error("cannot load the scene '" + load->scene + "': there is no such scene");
            // A failed load is also done, so code waiting on isDone does not wait forever. The
            // current scene stays as it was.
            load->failed = true;
            load->isDone = true;
            continue;
        }
        // Replace mode: everything not kept across scene changes goes first.
        std::vector<GameObject*> doomed;
        for (auto& o : objects_)
            if (!o->parent_ && !o->persistent_ && !o->destroyed_) doomed.push_back(o.get());
        for (auto* o : doomed) MarkDestroyed(o);
        DestroyNow(doomed);
        // Raised before the builder runs, because CreateObject stamps the current handle on each
        // new object.
        ++sceneHandle_;
        activeScene_ = load->scene;
        it->second(*this);
        for (auto& s : systems_) s->SceneChanged();
        load->isDone = true;
    }
}

void Engine::RunStarts() {
    // Only a component that has gone live can be waiting for its Start.
    if (!startsPending_) return;
    // Cleared before the walk, so a component that goes live during a Start can ask for another
    // pass.
    startsPending_ = false;
    // Walks by index because a Start may add components and reallocate the vector; those added are
    // reached in this same pass if they are live.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->live_ && !c->started_ && !c->destroyed_) {
            c->started_ = true;
            c->Start();
        }
    }
}

void Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return;
    RunningRoutine r{owner, routine.Release()};
    if (owner->destroyed_ || !owner->object_->activeInHierarchy()) {
        r.handle.destroy();  // a switched-off object runs no routines
        return;
    }
    // The first step runs before the routine is listed, so one that never waits is destroyed here
    // without entering routines_.
    if (Step(r)) routines_.push_back(r);
    else r.handle.destroy();
}

bool Engine::Step(RunningRoutine& r) {
    // The old wait is dropped before resuming, so a finished condition is not tested again at the
    // next suspension.
    r.handle.promise().wait = {};
    r.handle.resume();
    // An exception kept in the promise is logged here and ends only this routine; it does not
    // reach the frame loop.
    if (auto err = r.handle.promise().error) {
        r.handle.promise().error = nullptr;
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& e) {
            Log::Error(std::string("a routine stopped with an error: ") + e.what());
        } catch (...) {
            Log::Error("a routine stopped with an unknown error");
        }
        return false;
    }
    return !r.handle.done();
}

void Engine::StopRoutines(Component* owner) {
    for (auto& r : routines_)
        if (r.owner == owner) r.cancelled = true;
}

void Engine::StopRoutinesOf(GameObject* object) {
    for (auto& r : routines_)
        if (&r.owner->gameObject() == object) r.cancelled = true;
}

void Engine::ResumeRoutines() {
    // Routines started during this pass wait for the next frame.
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        if (routines_[i].cancelled) continue;
        Component* owner = routines_[i].owner;
        if (owner->destroyed_) {
            routines_[i].cancelled = true;
            continue;
        }
        const RoutineWait& w = routines_[i].handle.promise().wait;
        bool ready = true;
        switch (w.kind) {
            case RoutineWait::Kind::None: ready = true; break;
            // Measured in game time, so these waits stand still while the time scale is 0; frame
            // waits go on.
            case RoutineWait::Kind::Seconds: ready = clock_.time >= w.untilTime; break;
            // A wait that holds frame 10 ends in frame 11 at the earliest.
            case RoutineWait::Kind::Frame: ready = clock_.frameCount > w.afterFrame; break;
            case RoutineWait::Kind::Until: ready = !w.condition || w.condition(); break;
        }
        if (!ready) continue;
        // The step may start other routines and reallocate routines_, so it works on a copy, and
        // the flag is then set through the index.
        RunningRoutine r = routines_[i];
        if (!Step(r)) routines_[i].cancelled = true;  // finished
    }
    SweepRoutines();
}

void Engine::SweepRoutines() {
    auto it = std::remove_if(routines_.begin(), routines_.end(), [](RunningRoutine& r) {
        if (!r.cancelled) return false;
        // remove_if tests each element exactly once, so each cancelled handle is destroyed once.
        r.handle.destroy();
        return true;
    });
    routines_.erase(it, routines_.end());
}

void Engine::DestroyNow(std::vector<GameObject*> doomed) {
    // Switch off (OnDisable), then OnDestroy for every component that was awoken,
    // children before their parents are freed.
    std::vector<GameObject*> all;
    std::function<void(GameObject*)> collect = [&](GameObject* o) {
        all.push_back(o);
        for (auto* ch : o->children_) collect(ch);
    };
    for (auto* o : doomed) collect(o);
    // The whole set is switched off before the first OnDestroy runs, so no OnDestroy meets a
    // doomed component that is still live.
    for (auto* o : all)
        for (auto& c : o->components_) o->DeactivateComponent(*c);
    for (auto* o : all) {
        StopRoutinesOf(o);
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            if (c->awoken_) {
                // Cleared before the call, so OnDestroy cannot run twice for one component.
                c->awoken_ = false;
                c->OnDestroy();
            }
        }
        o->destroyed_ = true;
        for (auto& s : systems_) s->ObjectDestroyed(*o);
    }
    for (auto* o : doomed)
        if (o->parent_ && !o->parent_->destroyed_) {
            // A parent that stays would otherwise keep a dangling pointer among its children.
            auto& sib = o->parent_->children_;
            sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
            o->parent_ = nullptr;
        }
    SweepRoutines();
    // Has to come before objects_ is trimmed: the test reads each component and its object, and
    // both are freed there.
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](Component* c) { return c->destroyed_ && c->object_->destroyed_; }),
                      components_.end());
    // The hook lists hold raw pointers too, so ForEachLive must rebuild them before its next walk.
    hooksStale_ = true;
    StructureChanged();
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyed_; }),
                   objects_.end());
}

void Engine::FinishDestruction() {
    if (!anyDestroyed_) return;
    // Lowered before any hook runs, so a Destroy called from one raises it again and the next
    // frame makes another pass.
    anyDestroyed_ = false;
    // Components destroyed on their own, on objects that stay.
    for (auto& o : objects_) {
        if (o->destroyed_) continue;
        auto& comps = o->components_;
        for (auto& c : comps)
            if (c->destroyed_) {
                o->DeactivateComponent(*c);
                StopRoutines(c.get());
                if (c->awoken_) {
                    c->awoken_ = false;
                    c->OnDestroy();
                }
            }
    }
    SweepRoutines();
    // Takes the pointers out before the components themselves are freed below. Those on destroyed
    // objects are left to DestroyNow.
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](Component* c) { return c->destroyed_ && !c->object_->destroyed_; }),
                      components_.end());
    hooksStale_ = true;
    StructureChanged();
    for (auto& o : objects_) {
        if (o->destroyed_) continue;
        auto& comps = o->components_;
        comps.erase(std::remove_if(comps.begin(), comps.end(), [](auto& c) { return c->destroyed_; }), comps.end());
    }
    std::vector<GameObject*> doomed;
    // Takes only the top of each destroyed tree, because DestroyNow collects the children itself.
    // If A and its child B are both marked, only A is listed; if B alone is marked, B is.
    for (auto& o : objects_)
        if (o->destroyed_ && (!o->parent_ || !o->parent_->destroyed_)) doomed.push_back(o.get());
    if (!doomed.empty()) {
        for (auto* o : doomed) o->destroyed_ = false;  // DestroyNow marks them again in order
        for (auto* o : doomed) MarkDestroyed(o);
        DestroyNow(doomed);
    }
}

void Engine::Frame(float dt) {
    g_current = this;
    ++clock_.frameCount;
    if (dt < 0) dt = 0;
    clock_.unscaledDeltaTime = dt;
    clock_.realtime += dt;
    // The cap keeps a long hitch from causing a burst of physics steps. With a cap of 0.1, a 0.5 s
    // frame at scale 1 moves game time by 0.1 s, while unscaledDeltaTime stays 0.5.
    float scaled = std::min(dt, clock_.maximumDeltaTime) * clock_.timeScale;
    clock_.deltaTime = scaled;

    ProcessSceneLoads();
    RunStarts();

    // Physics steps at a fixed length of game time; none while the time scale is 0.
    clock_.fixedAccumulator += scaled;
    const float step = clock_.fixedDeltaTime;
    // With a step of 0.02, a scaled frame of 0.05 from an empty accumulator runs two steps and
    // carries 0.01 over. The small tolerance lets a sum that rounding left just short still step,
    // and a step of 0 would never end the loop.
    while (step > 0 && clock_.fixedAccumulator + 1e-9 >= step) {
        clock_.fixedAccumulator -= step;
        ForEachLive(Component::kIdleFixedUpdate, [](Component* c) { c->FixedUpdate(); });
        for (auto& s : systems_) s->FixedStep(step);
    }
    // Moves on after the physics steps, so FixedUpdate still reads the previous frame's time and
    // Update the new one.
    clock_.time += scaled;

    // Components that went live during the physics steps get their Start here, in time for this
    // frame's Update.
    RunStarts();
    ForEachLive(Component::kIdleUpdate, [](Component* c) { c->Update(); });
    ResumeRoutines();
    ForEachLive(Component::kIdleLateUpdate, [](Component* c) { c->LateUpdate(); });
    for (auto& s : systems_) s->FrameEnd(dt);
    audio_.FrameEnd(dt);
    // Runs after the systems and the audio have ended their frame, so they can still reach objects
    // destroyed during it.
    FinishDestruction();
    input_.EndFrame();
}

void Engine::RunFrames(int count, float dt) {
    for (int i = 0; i < count && !quitRequested_; ++i) Frame(dt);
}

bool Engine::RunUntil(const std::function<bool()>& pred, float maxSeconds, float dt) {
    float elapsed = 0;
    while (!pred()) {
        // Time is counted in the dt passed in, not from the clock, so dt must be positive for the
        // limit to be reached. A limit of 1 with dt 0.25 allows four frames, and pred gets a last
        // look after them.
        if (elapsed >= maxSeconds || quitRequested_) return pred();
        Frame(dt);
        elapsed += dt;
    }
    return true;
}

void Engine::AddSystem(std::shared_ptr<EngineSystem> system) { systems_.push_back(std::move(system)); }

void Engine::SetQualityLevel(int level) {
    // Out-of-range levels go to the nearest end: -1 becomes 0 and 7 becomes 2.
    if (level < 0) level = 0;
    if (level >= kQualityLevels) level = kQualityLevels - 1;
    qualityLevel_ = level;
}

}  // namespace engine
