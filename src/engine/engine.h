#pragma once
// The engine: owns the game objects, runs the frame (scene loads, starts, physics
// steps, updates, routines, late updates, destruction), and holds the clock, the
// keyboard, the settings store and the scene registry. One engine runs at a time and
// game code reaches it through Engine::Get(). Tests make their own and step it with
// RunFrames, which is fully deterministic.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/routine.h"
#include "engine/settings_store.h"
#include "engine/time.h"
#include "engine/ui/canvas_frame.h"

namespace engine {

// A subsystem that runs beside the components: physics, audio, rendering.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FixedStep(float dt) {}        // after every component's FixedUpdate
    virtual void FrameEnd(float dt) {}         // after LateUpdate, before destruction
    virtual void ObjectDestroyed(GameObject& o) {}
    virtual void SceneChanged() {}             // after a new scene has been built
};

// The state of one asynchronous scene load; it is never done in the frame it starts.
struct SceneLoad {
    std::string scene;
    bool isDone = false;
    bool failed = false;
};

using SceneBuilder = std::function<void(Engine&)>;

struct EngineConfig {
    std::string settingsPath;  // empty: an in-memory settings store
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();          // the running engine; aborts with a message if none
    static Engine* TryGet();

    // Objects.
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    // Copies an object with its children and every component that can be copied
    // (Cloneable), placed at a world pose; the copy is active when the original is.
    // References between the copied components are pointed at the copies.
    GameObject* Instantiate(GameObject* original, Vec3 position, Quat rotation, GameObject* parent = nullptr);
    void Destroy(GameObject* object);        // at the end of this frame
    void Destroy(Component* component);      // at the end of this frame
    void DontDestroyOnLoad(GameObject* object);
    GameObject* Find(const std::string& name) const;          // active objects only
    GameObject* FindAny(const std::string& name) const;       // active or not
    GameObject* FindWithTag(const std::string& tag) const;    // first active with the tag
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Changes whenever an object or a component is made or goes, or an object moves to
    // another parent; no two engines ever share a value. A walk over the scene's
    // structure (the widgets in draw order, say) can keep its result while it holds.
    unsigned long structureStamp() const { return structureStamp_; }
    template <typename T>
    T* FindComponent(bool includeInactive = false) const {
        for (auto& o : objects_)
            if (!o->destroyed_ && (includeInactive || o->activeInHierarchy()))
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }
    // Replaces the current scene (all objects not kept across scene changes go) at the
    // start of the next frame.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    // Builds a scene at once, without unloading anything (the start-up scene, tests).
    void BuildScene(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }

    // Frames.
    void Frame(float dt);
    void RunFrames(int count, float dt);
    // Runs frames until pred holds or maxSeconds of frames have run; true if it held.
    bool RunUntil(const std::function<bool()>& pred, float maxSeconds, float dt = 1.0f / 60.0f);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    InputState& input() { return input_; }
    SettingsStore& settings() { return settings_; }
    // The mixer, the sound sources and the audio backend; kept across scene changes.
    Audio& audio() { return audio_; }

    void AddSystem(std::shared_ptr<EngineSystem> system);
    template <typename T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Graphics quality: 0 low, 1 optimum, 2 high.
    int qualityLevel() const { return qualityLevel_; }
    void SetQualityLevel(int level);
    static constexpr int kQualityLevels = 3;

    // The window as the widgets see it (1280x720 until a window says otherwise), for
    // game code that frames the 3D view round its panels.
    const CanvasFrame& canvasFrame() const { return canvasFrame_; }
    void SetCanvasFrame(const CanvasFrame& frame) { canvasFrame_ = frame; }

    // Quitting: the frame loop ends after the current frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    CanvasFrame canvasFrame_;
    friend class GameObject;
    friend class Component;
    struct RunningRoutine {
        Component* owner;
        Routine::Handle handle;
        bool cancelled = false;  // destroyed at the next sweep, never while running
    };

    void Register(Component* c) {
        components_.push_back(c);
        hooksStale_ = true;
        StructureChanged();
    }
    void StructureChanged();
    void StartRoutine(Component* owner, Routine routine);
    void StopRoutines(Component* owner);
    void StopRoutinesOf(GameObject* object);
    void SweepRoutines();
    bool Step(RunningRoutine& r);  // resumes once; false when it is over
    void ResumeRoutines();
    void RunStarts();
    void ProcessSceneLoads();
    void MarkDestroyed(GameObject* o);
    void DestroyNow(std::vector<GameObject*> doomed);
    void FinishDestruction();

    // Calls f on every live, started component that has hook h (one of Component's
    // kIdle... bits), in creation order. Components found with an empty hook are
    // dropped from that hook's list; the lists are made again when components come
    // or go. Components made during the walk have not started, so they are not
    // called in it either way.
    template <typename F>
    void ForEachLive(unsigned char hook, F&& f) {
        if (hooksStale_) {
            for (int k = 0; k < 3; ++k) {
                hooked_[k].clear();
                for (Component* c : components_)
                    if (!(c->idleHooks_ & (1 << k))) hooked_[k].push_back(c);
            }
            hooksStale_ = false;
        }
        std::vector<Component*>& list = hooked_[hook == Component::kIdleFixedUpdate ? 0 : hook == Component::kIdleUpdate ? 1 : 2];
        bool foundIdle = false;
        for (size_t i = 0; i < list.size(); ++i) {
            Component* c = list[i];
            if (c->live_ && c->started_ && !c->destroyed_) {
                f(c);
                foundIdle |= (c->idleHooks_ & hook) != 0;
            }
        }
        if (foundIdle && !hooksStale_)
            list.erase(std::remove_if(list.begin(), list.end(), [&](Component* c) { return (c->idleHooks_ & hook) != 0; }),
                       list.end());
    }

    EngineConfig config_;
    Clock clock_;
    InputState input_;
    SettingsStore settings_;
    Audio audio_;  // before the objects: their sources leave it as they go
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order
    std::vector<Component*> hooked_[3];    // those with a FixedUpdate, Update, LateUpdate
    bool hooksStale_ = true;
    unsigned long structureStamp_ = 0;
    bool startsPending_ = false;          // a component went live since the last RunStarts
    std::vector<RunningRoutine> routines_;
    std::vector<std::shared_ptr<EngineSystem>> systems_;
    std::unordered_map<std::string, SceneBuilder> builders_;
    std::vector<std::shared_ptr<SceneLoad>> pendingLoads_;
    std::string activeScene_;
    int sceneHandle_ = 1;
    int qualityLevel_ = 1;
    bool anyDestroyed_ = false;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
