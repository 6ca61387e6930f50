/*
 * Moves a component through its life stages and forwards routines and delayed calls to the engine.
 * Each move sets the stage before running its hook, so a hook that disables, deactivates or
 * destroys its own component finds the stage already up to date.
 */
#include "Component.h"

#include "DevLog.h"
#include "Engine.h"
#include "GameObject.h"
#include "LifecycleKey.h"
#include "Scene.h"
#include "TypeInfo.h"

Transform& Component::transform() const { return owner->transform; }

Engine& Component::engine() const { return owner->engine(); }

void Component::SetEnabled(bool value) {
    if (enabledSelf == value) return;
    enabledSelf = value;
    // Until the scene is live only the flag changes; WakeNow reads it later.
    if (!owner->scene().IsLive()) return;
    if (!value) {
        QuietNow();
    } else if (WakeNow()) {
        engine().StartDue(LifecycleKey{});
    }
}

bool Component::isActiveAndEnabled() const { return enabledSelf && owner->activeInHierarchy(); }

int Component::executionOrder() const { return type ? type->executionOrder : 0; }

// Walks up the parents, because destroying an ancestor takes this component with it.
bool Component::Doomed() const {
    if (IsDestroying()) return true;
    for (const GameObject* o = owner; o; o = o->parent()) {
        if (o->IsDestroying()) return true;
    }
    return false;
}

void Component::AttachTo(GameObject& object, const LifecycleKey&) {
    owner = &object;
    if (!type) type = TypeInfo::ForComponent(typeid(*this));
    // typeid gives the most derived class only once construction is finished, so this cannot move
    // into the constructor.
    kind = &ComponentClass::Of(typeid(*this));
}

bool Component::WakeNow() {
    if (lifeStage == Stage::Gone || !owner->activeInHierarchy()) return false;
    if (lifeStage == Stage::New) {
        lifeStage = Stage::Awake;
        Awake();
    }
    // Awake may have disabled, deactivated or destroyed it.
    if (!enabledSelf || live() || !owner->activeInHierarchy() || Doomed()) return false;
    // From Awake a Start is due, so the stage becomes Starting; from Stopped it has already run,
    // so the stage goes straight to Running.
    const bool startDue = lifeStage == Stage::Awake;
    lifeStage = startDue ? Stage::Starting : Stage::Running;
    OnEnable();
    return startDue;
}

void Component::QuietNow() {
    if (!live()) return;
    // Disabled before its Start ran, it drops back to Awake, so the next wake makes Start due
    // again.
    lifeStage = lifeStage == Stage::Starting ? Stage::Awake : Stage::Stopped;
    OnDisable();
}

void Component::RunStart(const LifecycleKey&) {
    if (lifeStage != Stage::Starting || Doomed()) return;
    lifeStage = Stage::Running;
    Start();
}

void Component::RunOnDestroy(const LifecycleKey&) {
    if (lifeStage == Stage::Gone) return;
    // Read before the stage is overwritten: a component that never woke gets no OnDestroy.
    const bool awoken = lifeStage != Stage::New;
    lifeStage = Stage::Gone;
    if (awoken) OnDestroy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner->activeInHierarchy()) {
        DevLog::Error("Routine not started: " + owner->Path() + " is inactive");
        return {};
    }
    return engine().routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { engine().routines.Stop(handle); }

void Component::StopAllRoutines() { engine().routines.StopOwnedBy(*this); }

void Component::Invoke(std::function<void()> fn, float delay) {
    // A period of 0 marks a call made once.
    engine().delayedCalls.Add(*this, std::move(fn), delay, 0.0f);
}

void Component::InvokeRepeating(std::function<void()> fn, float delay, float period) {
    engine().delayedCalls.Add(*this, std::move(fn), delay, period);
}

void Component::CancelInvoke() { engine().delayedCalls.Cancel(*this); }
