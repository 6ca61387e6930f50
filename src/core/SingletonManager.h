#pragma once
#include "engine/Ref.h"
#include "engine/TypeKey.h"

#include <vector>

class Component;
class Engine;
class GameObject;

// The one home of the game's singletons: per engine (an engine service), the object
// that carries every `Singleton<T>` instance, named "-SingletonManager" and surviving
// scene loads, and one instance slot per singleton type for every singleton base
// (`Singleton<T>` and the self-registering family). Two engines in one process have
// two of everything.
class SingletonManager {
public:
    explicit SingletonManager(Engine& engine) : engine(engine) {}

    static SingletonManager& Of(Engine& engine);
    // The holder object; made (in the scene of surviving objects) when there is none
    // or the last one was destroyed.
    static GameObject* gameobject(Engine& engine);

    // The slot of T's instance: it reads absent once its component is destroyed.
    template <class T>
    Ref<Component>& Slot() {
        const auto key = static_cast<size_t>(TypeKey::Of<T>());
        if (key >= slots.size()) slots.resize(key + 1);
        return slots[key];
    }

private:
    Engine& engine;
    Ref<GameObject> _gameobject;
    std::vector<Ref<Component>> slots;  // by TypeKey
};
