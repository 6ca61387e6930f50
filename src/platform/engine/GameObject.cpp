/*
 * Keeps a scene's object tree consistent while objects are created, moved, switched on or off and
 * given components. Ownership travels as a unique_ptr between a parent's child list and the
 * scene's root list, and the owning scene, its object count and the cached active state have to
 * follow it. Changes are made in a fixed order: links first, then the cached state, then the
 * notice to the engine, and activation or deactivation last. Hooks can run user code, so they must
 * find the tree already complete.
 */
#include "GameObject.h"

#include "Engine.h"
#include "Scene.h"
#include "TypeInfo.h"

#include <algorithm>
#include <cassert>

GameObject::GameObject(std::string name, Scene& scene) : name(std::move(name)), ownerScene(&scene) {
    ++scene.objectCount;
}

// Counts down in the scene that owns the object now, so a scene must outlive its objects. Children
// are destroyed after this body and count themselves down.
GameObject::~GameObject() { --ownerScene->objectCount; }

void GameObject::JoinScene(Scene& target) {
    if (ownerScene == &target) return;  // descendants always share their root's scene
    // The whole subtree changes scene together, which keeps the early return above valid. The
    // order of the walk does not matter.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        --o->ownerScene->objectCount;
        o->ownerScene = &target;
        ++target.objectCount;
        for (auto& child : o->childObjects) stack.push_back(child.get());
    }
}

Engine& GameObject::engine() const { return ownerScene->engine(); }

void GameObject::SetActive(bool active) {
    if (activeFlag == active) return;
    activeFlag = active;
    // Hooks run only when the effective state flips. Switching on a child of an inactive parent
    // records the flag, but `activeInTree` stays false and nothing is called.
    const bool was = activeInTree;
    // A root has no parent to ask, so whether its scene is live takes that place.
    RefreshActiveInTree(parentObject ? parentObject->activeInTree : ownerScene->IsLive());
    if (!was && activeInTree) {
        engine().OnActivated(*this);
    } else if (was && !activeInTree) {
        engine().OnDeactivated(*this);
    }
}

void GameObject::RefreshActiveInTree(bool parentActive) {
    activeInTree = parentActive && activeFlag;
    for (auto& child : childObjects) child->RefreshActiveInTree(activeInTree);
}

GameObject* GameObject::CreateChild(std::string childName) {
    auto child = std::make_unique<GameObject>(std::move(childName), *ownerScene);
    GameObject* raw = child.get();
    raw->parentObject = this;
    childObjects.push_back(std::move(child));
    // A new object starts with `activeInTree` false, so this must come before the check that
    // decides on activation.
    raw->RefreshActiveInTree(activeInTree);
    if (ownerScene->IsLive()) {
        engine().StructureChanged();
        if (raw->activeInTree) engine().OnActivated(*raw);
    }
    return raw;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    // The list is chosen by `parentObject`, so detach before changing that pointer. The caller
    // must keep the result: dropping it deletes the object and its subtree.
    auto& siblings = parentObject ? parentObject->childObjects : ownerScene->rootObjects;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    assert(it != siblings.end() && "an object is always listed by its owner");
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPose) {
    // Moving an object under itself or a descendant would make the subtree own itself, cut off
    // from the scene.
    if (newParent == parentObject || (newParent && newParent->IsSelfOrDescendantOf(*this))) return;
    // Read before the links change, because the world pose depends on the old parent. Only
    // position and rotation are restored later, not world scale.
    const glm::vec3 worldPosition = transform.position();
    const glm::quat worldRotation = transform.rotation();
    std::unique_ptr<GameObject> self = DetachFromOwner();
    parentObject = newParent;
    if (newParent) {
        JoinScene(*newParent->ownerScene);
        newParent->childObjects.push_back(std::move(self));
    } else {
        ownerScene->rootObjects.push_back(std::move(self));
    }
    transform.ParentChanged();
    if (keepWorldPose) {
        transform.SetPosition(worldPosition);
        transform.SetRotation(worldRotation);
    }
    // Still the state from before the move, since nothing has refreshed it yet.
    const bool was = activeInTree;
    RefreshActiveInTree(newParent ? newParent->activeInTree : ownerScene->IsLive());
    Engine& running = engine();
    running.StructureChanged();
    if (!was && activeInTree) running.OnActivated(*this);
    if (was && !activeInTree) running.OnDeactivated(*this);
}

// Unlike SetParent, this does not test for cycles: `newParent` must belong to `target` and lie
// outside this subtree.
void GameObject::MoveTo(Scene& target, GameObject* newParent) {
    const bool was = activeInTree;
    std::unique_ptr<GameObject> self = DetachFromOwner();
    JoinScene(target);
    parentObject = newParent;
    (newParent ? newParent->childObjects : target.rootObjects).push_back(std::move(self));
    transform.ParentChanged();
    RefreshActiveInTree(newParent ? newParent->activeInTree : target.IsLive());
    Engine& running = engine();
    running.StructureChanged();
    if (!was && activeInTree) running.OnActivated(*this);
    if (was && !activeInTree) running.OnDeactivated(*this);
}

bool GameObject::IsSelfOrDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o; o = o->parentObject) {
        if (o == &ancestor) return true;
    }
    return false;
}

GameObject* GameObject::FindChild(std::string_view relativePath) const {
    size_t slash = relativePath.find('/');
    std::string_view head = relativePath.substr(0, slash);
    for (auto& child : childObjects) {
        if (child->name != head || child->IsDestroying()) continue;
        if (slash == std::string_view::npos) return child.get();
        // A miss here goes on to the next sibling of the same name. With two "Panel" children,
        // "Panel/Title" is found even if only the second has a "Title".
        if (GameObject* found = child->FindChild(relativePath.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string path = parentObject ? parentObject->Path() : std::string();
    return path + "/" + name;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner = this;
    // typeid of the dereferenced pointer gives the concrete class, although the component arrives
    // as a base pointer. Owner, type and kind are all set before Wake can run its hooks.
    if (!raw->type) raw->type = TypeInfo::ForComponent(typeid(*raw));
    raw->kind = &ComponentClass::Of(typeid(*raw));
    componentList.push_back(std::move(component));
    ++componentsChanged;
    if (ownerScene->IsLive()) {
        engine().StructureChanged();
        if (activeInTree) engine().Wake(*raw);
    }
    return raw;
}

Component* GameObject::GetComponentByType(std::string_view typeName) const {
    for (auto& c : componentList) {
        // Walks from the concrete type to its bases, so a base type's name also finds a derived
        // component. One without a type table is passed over.
        for (const TypeInfo* t = c->typeInfo(); t; t = t->Base()) {
            if (t->name == typeName && !c->IsDestroying()) return c.get();
        }
    }
    return nullptr;
}
