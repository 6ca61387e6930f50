#pragma once

// The pass that the engine's lifecycle moves take: a component waking or going
// quiet, an object leaving its hierarchy, a scene going live, a destruction being
// marked. Only the engine's own classes can make one, so these moves happen at the
// moments the engine promises and nowhere else; the game reads the states they leave
// (`Component::stage`, `GameObject::state`, `Scene::IsLive`, `Object::IsDestroying`).
class LifecycleKey {
    friend class Component;
    friend class Engine;
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;
    LifecycleKey() = default;
};
