#pragma once
#include "SingletonManager.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

#include <functional>

// Base of the game's process-wide components (the registry `GameController`, the
// analytics wrapper). The instance is made on first read, on the "-SingletonManager"
// holder, and lives as long as the holder: in play, until the process ends.
// The most recently constructed T is the instance. `_instance` is a `Ref`: should
// the holder ever be destroyed (an engine shut down), the next read makes a new one
// instead of handing out a dead component.
template <class T>
class Singleton : public Component {
public:
    // Kept as the base: the T around it is not built yet while this constructor runs.
    Singleton() { _instance = this; }

    // Never absent: makes the instance when there is none.
    static T& Instance() {
        if (Singleton* live = _instance.Get()) return static_cast<T&>(*live);
        T* made = SingletonManager::gameobject()->template AddComponent<T>();
        _instance = made;
        return *made;
    }

    // Makes sure the instance exists.
    static void Instantiate() { _instance = &Instance(); }

    // Runs `routine` on this component to its end, then calls `action`.
    RoutineHandle ExcecuteAfterCoroutine(Routine routine, std::function<void()> action) {
        return StartRoutine(ExecuteAfterCoroutineActual(std::move(routine), std::move(action)));
    }

protected:
    static inline Ref<Singleton> _instance;

private:
    Routine ExecuteAfterCoroutineActual(Routine routine, std::function<void()> action) {
        co_await StartRoutine(std::move(routine));
        if (action) action();
    }
};
