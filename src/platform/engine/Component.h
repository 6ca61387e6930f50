#pragma once
#include "ComponentClass.h"
#include "Object.h"
#include "Ref.h"
#include "Routine.h"

#include <functional>

class Collider;
class Engine;
class GameObject;
class LifecycleKey;
class Transform;
class TypeInfo;

// Base of every behaviour attached to a game object. Each hook is optional:
//   Awake        once, when the object is first active in the hierarchy
//   OnEnable     each time the component becomes enabled and active
//   Start        once, in the first frame's start phase after it became enabled and active
//   Update, LateUpdate        every frame while enabled and active (after Start)
//   FixedUpdate  every fixed step of 0.02 s scaled time
//   OnDisable    each time it stops being enabled and active (also before destruction)
//   OnDestroy    when it is destroyed, if Awake ran
//   OnTriggerEnter/Exit       a collider entered or left a trigger volume
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    // The engine running this component's scene.
    Engine& engine() const;

    // The component's own switch. Disabling stops its hooks, not its routines.
    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Runs `routine` at once up to its first wait. Refused (logged, empty handle)
    // when the object is not active in the hierarchy.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls `fn` after `delay` seconds of scaled time (then every `period` seconds).
    void Invoke(std::function<void()> fn, float delay);
    void InvokeRepeating(std::function<void()> fn, float delay, float period);
    void CancelInvoke();

    // The type table this component was created from (null for types without one).
    const TypeInfo* typeInfo() const { return type; }
    // Lower runs first in every phase; 0 unless the type table says otherwise.
    int executionOrder() const;
    // True when this component is a T (its class or one derived from it).
    template <class T>
    bool Is() const {
        return kind->Is<T>(*this);
    }

    // Where the component is in its life. The engine moves it on at the moments the
    // hooks above are promised; each move runs its hook.
    enum class Stage {
        New,       // Awake has not run
        Awake,     // Awake ran; not enabled and active; Start has not run
        Starting,  // enabled and active (OnEnable ran); Start is due
        Running,   // enabled, active and started: the frame's hooks run
        Stopped,   // started, then disabled or made inactive
        Gone,      // OnDestroy ran (or was due and skipped): no hook runs again
    };
    Stage stage() const { return lifeStage; }
    // Enabled and active: OnEnable ran and OnDisable has not.
    bool live() const { return lifeStage == Stage::Starting || lifeStage == Stage::Running; }

    // The moves of the life, made by the engine. Each does nothing where it does not apply.
    // Joins `object` (once, when added to it).
    void AttachTo(GameObject& object, const LifecycleKey&);
    // Runs Awake once, then OnEnable when enabled and its object is active; true when
    // this made a Start due.
    bool Wake(const LifecycleKey&) { return WakeNow(); }
    // Runs OnDisable when live.
    void Quiet(const LifecycleKey&) { QuietNow(); }
    // Runs Start when due, unless the component is on its way out.
    void RunStart(const LifecycleKey&);
    // Ends the life: runs OnDestroy when Awake ever ran (after OnDisable, see Quiet).
    void RunOnDestroy(const LifecycleKey&);

private:
    bool WakeNow();
    void QuietNow();
    // Destroyed, or on an object being destroyed: no more OnEnable or Start.
    bool Doomed() const;

    GameObject* owner = nullptr;
    const TypeInfo* type = nullptr;
    ComponentClass* kind = nullptr;  // set when attached
    bool enabledSelf = true;
    Stage lifeStage = Stage::New;
};
