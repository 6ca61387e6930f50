/*
 * Maintains the object tree: ownership, scene membership, life state and attached components. An
 * object is owned by its parent's child list or, as a root, by its scene, and structural changes
 * move that one owning pointer. Life state flows downwards: Settle derives it from the state above
 * and the object's own flag, then repeats for the children. Changes relink first, settle next and
 * call the engine last, so the hooks it runs see a finished tree. Wake and sleep hooks follow only
 * when the object's effective activity has flipped.
 */
#include "GameObject.h"

#include "Engine.h"
#include "LifecycleKey.h"
#include "Scene.h"
#include "TypeInfo.h"

#include <algorithm>
#include <cassert>

// The new object is counted by its scene but is not in any list yet; the creator has to link and
// settle it. The destructor takes the count back through ownerScene, so the scene must outlive its
// objects.
GameObject::GameObject(std::string name, Scene& scene) : name(std::move(name)), ownerScene(&scene) {
    scene.CountObject(LifecycleKey{});
}

GameObject::~GameObject() { ownerScene->UncountObject(LifecycleKey{}); }

// Moves the per-object counts along with the scene pointer, for this object and everything below
// it. The owning lists are the caller's job.
void GameObject::JoinScene(Scene& target) {
    if (ownerScene == &target) return;  // descendants always share their root's scene
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->ownerScene->UncountObject(LifecycleKey{});
        o->ownerScene = &target;
        target.CountObject(LifecycleKey{});
        for (auto& child : o->childObjects) stack.push_back(child.get());
    }
}

Engine& GameObject::engine() const { return ownerScene->engine(); }

// Under an inactive parent this only records the flag: the effective state stays inactive and no
// hook runs until the parent becomes active.
void GameObject::SetActive(bool active) {
    if (activeFlag == active) return;
    activeFlag = active;
    ResettleWithHooks();
}

// A root has no parent to ask, so its scene stands in: Active when live, Aside otherwise.
GameObject::State GameObject::StateAbove() const {
    if (parentObject) return parentObject->lifeState;
    return ownerScene->IsLive() ? State::Active : State::Aside;
}

void GameObject::Settle(State above) {
    if (lifeState == State::Leaving) return;  // and so is everything below it
    // Leaving and Aside pass down whatever the object's own flag says.
    if (above == State::Leaving || above == State::Aside) {
        lifeState = above;
    } else {
        // Active needs both an active parent and the object's own flag. With the flag off under an
        // active parent, this object is Inactive, and so are its children even if their flags are
        // on.
        lifeState = above == State::Active && activeFlag ? State::Active : State::Inactive;
    }
    for (auto& child : childObjects) child->Settle(lifeState);
}

void GameObject::ResettleWithHooks() {
    // Taken before Settle, so only a real flip calls the engine. A change from Aside to Inactive,
    // for instance, calls nothing.
    const bool was = activeInHierarchy();
    Settle(StateAbove());
    if (!was && activeInHierarchy()) {
        engine().OnActivated(*this, LifecycleKey{});
    } else if (was && !activeInHierarchy()) {
        engine().OnDeactivated(*this, LifecycleKey{});
    }
}

// Settles without calling the engine, so no wake or sleep hooks follow from here.
void GameObject::RefreshState(const LifecycleKey&) { Settle(StateAbove()); }

// Leaving is final, because Settle returns early on it: nothing that runs during destruction can
// bring the subtree back to Active.
void GameObject::Leave(const LifecycleKey&) {
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->lifeState = State::Leaving;
        for (auto& child : o->childObjects) stack.push_back(child.get());
    }
}

GameObject* GameObject::CreateChild(std::string childName) {
    auto child = std::make_unique<GameObject>(std::move(childName), *ownerScene);
    GameObject* raw = child.get();
    raw->parentObject = this;
    childObjects.push_back(std::move(child));
    // The state must be settled before the engine is told, since OnActivated collects only active
    // objects.
    raw->Settle(lifeState);
    if (ownerScene->IsLive()) {
        engine().StructureChanged(LifecycleKey{});
        if (raw->activeInHierarchy()) engine().OnActivated(*raw, LifecycleKey{});
    }
    return raw;
}

// The returned pointer is the sole owner, so dropping it destroys the subtree. parentObject still
// names the old parent, and a caller that keeps the object must set it anew.
std::unique_ptr<GameObject> GameObject::DetachFromOwner(const LifecycleKey& key) {
    if (!parentObject) return ownerScene->ReleaseRoot(*this, key);
    auto& siblings = parentObject->childObjects;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    assert(it != siblings.end() && "an object is always listed by its parent");
    // Moved out before the erase; erasing a filled entry would delete this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPose) {
    // Parenting an object to itself or to something below it would form a loop that no scene owns,
    // so such calls do nothing.
    if (newParent == parentObject || (newParent && newParent->IsSelfOrDescendantOf(*this))) return;
    // Read while the old parent is still linked, as the world pose depends on it.
    const glm::vec3 worldPosition = transform.position();
    const glm::quat worldRotation = transform.rotation();
    std::unique_ptr<GameObject> self = DetachFromOwner(LifecycleKey{});
    parentObject = newParent;
    if (newParent) {
        JoinScene(*newParent->ownerScene);
        newParent->childObjects.push_back(std::move(self));
    } else {
        ownerScene->AdoptRoot(std::move(self), LifecycleKey{});
    }
    // The transform has to learn of the new parent before the saved world pose is applied, so that
    // the pose is set relative to the right one.
    transform.ParentChanged();
    if (keepWorldPose) {
        transform.SetPosition(worldPosition);
        transform.SetRotation(worldRotation);
    }
    // Relinking does not touch the life state, so this still reads the value from under the old
    // parent.
    const bool was = activeInHierarchy();
    Settle(StateAbove());
    Engine& running = engine();
    running.StructureChanged(LifecycleKey{});
    if (!was && activeInHierarchy()) running.OnActivated(*this, LifecycleKey{});
    if (was && !activeInHierarchy()) running.OnDeactivated(*this, LifecycleKey{});
}

// Unlike SetParent, this neither restores the world pose nor checks for loops. `newParent` must
// belong to `target` and lie outside this subtree; null makes the object a root of `target`.
void GameObject::MoveTo(Scene& target, GameObject* newParent) {
    const bool was = activeInHierarchy();
    std::unique_ptr<GameObject> self = DetachFromOwner(LifecycleKey{});
    JoinScene(target);
    parentObject = newParent;
    if (newParent) {
        newParent->childObjects.push_back(std::move(self));
    } else {
        target.AdoptRoot(std::move(self), LifecycleKey{});
    }
    transform.ParentChanged();
    Settle(StateAbove());
    Engine& running = engine();
    running.StructureChanged(LifecycleKey{});
    if (!was && activeInHierarchy()) running.OnActivated(*this, LifecycleKey{});
    if (was && !activeInHierarchy()) running.OnDeactivated(*this, LifecycleKey{});
}

bool GameObject::IsSelfOrDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o; o = o->parentObject) {
        if (o == &ancestor) return true;
    }
    return false;
}

// For "Panel/Title" it matches "Panel" here and hands "Title" on to that child. Siblings may share
// a name: if the first Panel has no Title, the loop tries the next one.
GameObject* GameObject::FindChild(std::string_view relativePath) const {
    size_t slash = relativePath.find('/');
    std::string_view head = relativePath.substr(0, slash);
    for (auto& child : childObjects) {
        if (child->name != head || child->IsDestroying()) continue;
        if (slash == std::string_view::npos) return child.get();
        if (GameObject* found = child->FindChild(relativePath.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Built from the root down: Timer under the root UI gives "/UI/Timer". Siblings with equal names
// have equal paths.
std::string GameObject::Path() const {
    std::string path = parentObject ? parentObject->Path() : std::string();
    return path + "/" + name;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->AttachTo(*this, LifecycleKey{});
    componentList.push_back(std::move(component));
    ++componentsChanged;
    if (ownerScene->IsLive()) {
        engine().StructureChanged(LifecycleKey{});
        // On an inactive object the component stays asleep until OnActivated reaches it.
        if (activeInHierarchy()) engine().Wake(*raw, LifecycleKey{});
    }
    return raw;
}

void GameObject::MarkComponentDestroying(Component& component, const LifecycleKey& key) {
    assert(&component.gameObject() == this && "a component is marked by its own object");
    component.MarkDestroying(key);
    // Counted already when marked, not just when removed, because lookups such as
    // GetComponentByType skip the component from this moment.
    ++componentsChanged;
}

void GameObject::RemoveComponent(const Component& component, const LifecycleKey&) {
    // Erasing the owning pointer deletes the component, so `component` dangles afterwards.
    std::erase_if(componentList, [&component](auto& p) { return p.get() == &component; });
    ++componentsChanged;
}

Component* GameObject::GetComponentByType(std::string_view typeName) const {
    for (auto& c : componentList) {
        // Walks up the base types, so asking for a base type also finds a component derived from
        // it. The earliest attached match wins.
        for (const TypeInfo* t = c->typeInfo(); t; t = t->Base()) {
            if (t->name == typeName && !c->IsDestroying()) return c.get();
        }
    }
    return nullptr;
}
