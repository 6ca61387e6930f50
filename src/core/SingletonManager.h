#pragma once
#include "engine/Ref.h"

class GameObject;

// Holds the object that carries every `Singleton<T>` instance. The object is named
// "-SingletonManager" and survives scene loads.
class SingletonManager {
public:
    // The holder object; made (in the scene of surviving objects) when there is none
    // or the last one was destroyed.
    static GameObject* gameobject();

private:
    static inline Ref<GameObject> _gameobject;
};
