#pragma once
#include "Clock.h"
#include "DelayedCalls.h"
#include "Random.h"
#include "Ref.h"
#include "RoutineScheduler.h"
#include "SceneManager.h"
#include "TypeKey.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class Component;
class GameObject;
class LifecycleKey;

// The engine: owns the clock, the scenes, the routines, the delayed calls and its
// services (the store, the profile, ...), and runs the frame. Nothing in it is
// process-wide: several engines may live side by side in one process. Frame:
//   advance the clock; fixed steps (FixedUpdate of all, then each fixed-step hook:
//   physics and trigger callbacks); input and UI events; pending Starts; Update;
//   routines and due delayed calls; LateUpdate; draw; end of frame (destructions,
//   then a requested scene change).
class Engine {
public:
    Engine();
    ~Engine();

    Clock clock;
    RoutineScheduler routines{clock};
    DelayedCalls delayedCalls{clock};
    SceneManager scenes{*this};
    Random random;

    // Real seconds per frame handed to the clock. Tests and headless runs use fixed
    // frames (default 1/60 s); the window and `--speed realtime` install the wall clock.
    std::function<float()> frameSource;
    void SetFixedFrameRate(float framesPerSecond);

    void Frame();
    void RunFrames(int count);
    // Runs whole frames until at least `seconds` of unscaled time have passed.
    void RunSeconds(double seconds);

    // Destruction takes effect at the end of the frame, or after `delay` scaled seconds.
    void Destroy(GameObject* object, float delay = 0.0f);
    void Destroy(Component* component);
    // Moves a root object (or the root above it) to the scene that survives loads.
    void DontDestroyOnLoad(GameObject* object);

    // Lookup among active objects of every loaded scene.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        // `o` is a GameObject: this reads it where T's header brought its definition.
        VisitActive([&found](auto& o) {
            found = o.template GetComponent<T>();
            return !found;
        });
        return found;
    }
    // An object by absolute path in the current scene, then among the surviving ones.
    GameObject* FindByPath(std::string_view path) const;

    // A service of this engine (physics world, navigation, ...), made on first use
    // as `T(Engine&)` and destroyed with the engine, after the scenes, newest first.
    // A service lives as long as its engine: callers may keep the reference.
    template <class T>
    T& Service() {
        if (T* found = FindService<T>()) return *found;
        auto made = std::make_shared<T>(*this);
        T* raw = made.get();
        AddService(TypeKey::Of<T>(), std::move(made), raw);
        return *raw;
    }
    template <class T>
    T* FindService() const {
        const auto key = static_cast<size_t>(TypeKey::Of<T>());
        return key < serviceSlots.size() ? static_cast<T*>(serviceSlots[key]) : nullptr;
    }

    // Services plug into the frame here.
    void AddFixedStepHook(std::function<void()> hook) { fixedStepHooks.push_back(std::move(hook)); }
    void Post(std::function<void()> event) { postedEvents.push_back(std::move(event)); }
    std::function<void()> drawHook;

    // The lifecycle's plumbing, for GameObject, Component, Scene and SceneManager (see
    // LifecycleKey). `root` just became active / inactive in the hierarchy: hooks run for
    // it and everything below it.
    void OnActivated(GameObject& root, const LifecycleKey&);
    void OnDeactivated(GameObject& root, const LifecycleKey&);
    void Wake(Component& component, const LifecycleKey&);
    // A component's Start became due (it is enabled and active and has not started).
    void StartDue(const LifecycleKey&) { pendingStarts = true; }
    // Objects or components were made, moved or removed: the phases' order is rebuilt.
    void StructureChanged(const LifecycleKey&) {
        orderDirty = true;
        ++structureChanges;
    }
    // Counts objects and components made, moved and destroyed: upkeep that depends only
    // on the hierarchy can skip a frame in which it did not change.
    uint64_t structureVersion() const { return structureChanges; }
    // Runs Awake/OnEnable for every active object of a scene that just went live.
    void ActivateScene(Scene& scene, const LifecycleKey&);
    // Destroys every object of `scene` at once (scene unload).
    void UnloadScene(Scene& scene, const LifecycleKey&);

private:
    // Calls `hook(component)` for every running component, in order.
    template <class Hook>
    void RunPhase(const std::vector<Component*>& components, Hook hook);
    void RunFrame();
    void RunFixedSteps(int steps);
    void RunPendingStarts();
    void EndOfFrame();
    void FinalizeDestroy(GameObject& object);
    void CallOnDestroy(GameObject& object);
    void WakeAll(std::vector<Component*> components);
    // Every component of the loaded scenes, by execution order, then hierarchy order.
    // Rebuilt only between phases: a phase walks the list as it was when it began
    // (objects destroyed meanwhile are deleted at the end of the frame, after every phase).
    const std::vector<Component*>& Ordered();
    // The same, only those whose type has the hook.
    const std::vector<Component*>& OrderedWithUpdate();
    const std::vector<Component*>& OrderedWithFixedUpdate();
    const std::vector<Component*>& OrderedWithLateUpdate();
    // Depth-first over active objects, current scene first; stops when `visit` returns false.
    void VisitActive(const std::function<bool(GameObject&)>& visit) const;

    void AddService(int key, std::shared_ptr<void> service, void* raw);
    void DestroyServices();

    struct MadeService {
        int key;
        std::shared_ptr<void> service;
    };
    std::vector<void*> serviceSlots;        // by TypeKey
    std::vector<MadeService> servicesMade;  // in the order they were made
    std::vector<std::function<void()>> fixedStepHooks;
    std::vector<std::function<void()>> postedEvents;
    std::vector<Ref<GameObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    struct TimedDestroy {
        Ref<GameObject> object;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys;
    std::vector<Component*> order, updateOrder, fixedUpdateOrder, lateUpdateOrder;
    bool orderDirty = true;
    uint64_t structureChanges = 0;
    bool pendingStarts = false;
    bool fixedStepsDropReported = false;
};
