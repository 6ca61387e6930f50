#include "Component.h"

#include "DevLog.h"
#include "Engine.h"
#include "Scene.h"
#include "GameObject.h"
#include "TypeInfo.h"

Transform& Component::transform() const { return owner->transform; }

void Component::SetEnabled(bool value) {
    if (enabledSelf == value) return;
    enabledSelf = value;
    if (owner->scene().IsLive()) Engine::Current().EnableChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabledSelf && owner->activeInHierarchy(); }

int Component::executionOrder() const { return type ? type->executionOrder : 0; }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner->activeInHierarchy()) {
        DevLog::Error("Routine not started: " + owner->Path() + " is inactive");
        return {};
    }
    return Engine::Current().routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { Engine::Current().routines.Stop(handle); }

void Component::StopAllRoutines() { Engine::Current().routines.StopOwnedBy(*this); }

void Component::Invoke(std::function<void()> fn, float delay) {
    Engine::Current().delayedCalls.Add(*this, std::move(fn), delay, 0.0f);
}

void Component::InvokeRepeating(std::function<void()> fn, float delay, float period) {
    Engine::Current().delayedCalls.Add(*this, std::move(fn), delay, period);
}

void Component::CancelInvoke() { Engine::Current().delayedCalls.Cancel(*this); }
