#include "SingletonManager.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

GameObject* SingletonManager::gameobject() {
    GameObject* holder = _gameobject.Get();
    if (!holder || holder->IsDestroying()) {
        // Made straight in the surviving scene: that is what marking it to survive does.
        holder = Engine::Current().scenes.persistentScene().CreateObject("-SingletonManager");
        _gameobject = holder;
    }
    return holder;
}
