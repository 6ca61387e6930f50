#pragma once
#include "SingletonManager.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

#include <functional>

// Base of the game's singleton components (the registry `GameController`, the
// analytics wrapper): one instance per engine. The instance is made on first read, on
// the engine's "-SingletonManager" holder, and lives as long as the holder: in play,
// as long as the engine. The most recently created T of an engine is its instance
// (it takes the slot when its object is created, that is when it wakes). The slot is
// a `Ref`: should the holder ever be destroyed, the next read makes a new one
// instead of handing out a dead component.
template <class T>
class Singleton : public Component {
public:
    // Never absent: makes `engine`'s instance when there is none.
    static T& Instance(Engine& engine) {
        Ref<Component>& slot = SingletonManager::Of(engine).template Slot<T>();
        if (Component* live = slot.Get()) return static_cast<T&>(*live);
        T* made = SingletonManager::gameobject(engine)->template AddComponent<T>();
        slot = made;
        return *made;
    }

    // Makes sure `engine`'s instance exists.
    static void Instantiate(Engine& engine) { Instance(engine); }

    // The creation handler: this T becomes its engine's instance. A T that overrides
    // Awake calls this one first.
    void Awake() override { SingletonManager::Of(this->engine()).template Slot<T>() = this; }

    // Runs `routine` on this component to its end, then calls `action`.
    RoutineHandle ExcecuteAfterCoroutine(Routine routine, std::function<void()> action) {
        return StartRoutine(ExecuteAfterCoroutineActual(std::move(routine), std::move(action)));
    }

private:
    Routine ExecuteAfterCoroutineActual(Routine routine, std::function<void()> action) {
        co_await StartRoutine(std::move(routine));
        if (action) action();
    }
};
