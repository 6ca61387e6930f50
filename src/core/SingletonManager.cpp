#include "SingletonManager.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

SingletonManager& SingletonManager::Of(Engine& engine) { return engine.Service<SingletonManager>(); }

GameObject* SingletonManager::gameobject(Engine& engine) {
    SingletonManager& manager = Of(engine);
    GameObject* holder = manager._gameobject.Get();
    if (!holder || holder->IsDestroying()) {
        // Made straight in the surviving scene: that is what marking it to survive does.
        holder = engine.scenes.persistentScene().CreateObject("-SingletonManager");
        manager._gameobject = holder;
    }
    return holder;
}
