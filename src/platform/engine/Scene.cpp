/*
 * Creates root objects and finds objects by absolute path.
 */
#include "Scene.h"

#include "Engine.h"

Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string objectName) {
    auto object = std::make_unique<GameObject>(std::move(objectName), *this);
    GameObject* raw = object.get();
    rootObjects.push_back(std::move(object));
    if (live) {
        // The active flags are refreshed first, because the check before OnActivated reads them.
        raw->RefreshActiveInTree(true);
        owningEngine.StructureChanged();
        if (raw->activeInHierarchy()) owningEngine.OnActivated(*raw);
    }
    return raw;
}

GameObject* Scene::FindByPath(std::string_view path) const {
    if (path.empty() || path.front() != '/') return nullptr;
    path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& root : rootObjects) {
        if (root->name != head || root->IsDestroying()) continue;
        if (slash == std::string_view::npos) return root.get();
        // Root names may repeat: for "/Canvas/Timer", a first "Canvas" without a "Timer" is passed
        // over and the next "Canvas" is tried.
        if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}
