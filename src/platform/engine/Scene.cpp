/*
 * Holds a scene's root objects and controls when they take part in the running game. Until GoLive
 * sets the live flag, a created object is only stored; afterwards each new root is refreshed and
 * reported to the engine at once. Roots enter and leave as unique_ptrs, so ownership moves with
 * them.
 */
#include "Scene.h"

#include "Engine.h"
#include "LifecycleKey.h"

#include <algorithm>
#include <cassert>

Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string objectName) {
    auto object = std::make_unique<GameObject>(std::move(objectName), *this);
    GameObject* raw = object.get();
    rootObjects.push_back(std::move(object));
    if (live) {
        raw->RefreshState(LifecycleKey{});
        owningEngine.StructureChanged(LifecycleKey{});
        if (raw->activeInHierarchy()) owningEngine.OnActivated(*raw, LifecycleKey{});
    }
    return raw;
}

GameObject* Scene::FindByPath(std::string_view path) const {
    if (path.empty() || path.front() != '/') return nullptr;
    path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& root : rootObjects) {
        // Roots may share a name: "/A/B" goes on to the next root called A when the first has no
        // B.
        if (root->name != head || root->IsDestroying()) continue;
        if (slash == std::string_view::npos) return root.get();
        if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::GoLive(const LifecycleKey& key) {
    live = true;
    for (auto& root : rootObjects) root->RefreshState(key);
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> root, const LifecycleKey&) { rootObjects.push_back(std::move(root)); }

// Passes ownership to the caller; the remaining roots keep their order.
std::unique_ptr<GameObject> Scene::ReleaseRoot(const GameObject& root, const LifecycleKey&) {
    auto it = std::find_if(rootObjects.begin(), rootObjects.end(), [&root](auto& p) { return p.get() == &root; });
    assert(it != rootObjects.end() && "a root is always listed by its scene");
    std::unique_ptr<GameObject> released = std::move(*it);
    rootObjects.erase(it);
    return released;
}
