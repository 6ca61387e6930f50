#pragma once
#include "ComponentClass.h"
#include "Object.h"
#include "Ref.h"
#include "Routine.h"

#include <functional>

class Collider;
class GameObject;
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

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentFactory;

    GameObject* owner = nullptr;
    const TypeInfo* type = nullptr;
    ComponentClass* kind = nullptr;  // set when attached
    bool enabledSelf = true;
    bool awoken = false;
    bool started = false;
    bool live = false;  // OnEnable ran and OnDisable has not: enabled and active
};
