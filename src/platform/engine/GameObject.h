#pragma once
#include "Component.h"
#include "Object.h"
#include "Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Engine;
class LifecycleKey;
class Scene;

// A node of a scene: name, tag, layer, active flag, parent, ordered children, a
// transform and components. Active in the hierarchy when it and all its ancestors are.
// Objects are owned by their parent (roots by their scene); create them through
// `Scene::CreateObject` or `CreateChild`, remove them with `Engine::Destroy`.
class GameObject : public Object {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform{*this};

    // The object's own switch; it is active in the hierarchy when its scene is live and
    // it and every object above it are switched on.
    bool activeSelf() const { return activeFlag; }
    void SetActive(bool active);

    // Where the object is in its life. The engine moves it on as its scene goes live,
    // as it or an object above it is switched, moved or torn down.
    enum class State : unsigned char {
        Aside,     // its scene is not live (built or loading aside): no hooks
        Inactive,  // in a live scene; it or an object above it is switched off
        Active,    // active in the hierarchy: its enabled components get hooks
        Leaving,   // being torn down (destroyed, or its scene unloaded): never active again
    };
    State state() const { return lifeState; }
    bool activeInHierarchy() const { return lifeState == State::Active; }

    GameObject* parent() const { return parentObject; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return childObjects; }
    GameObject* CreateChild(std::string childName);
    // Moves under `newParent` (nullptr: a root of the same scene), keeping the world
    // pose when `keepWorldPose`.
    void SetParent(GameObject* newParent, bool keepWorldPose = true);
    bool IsSelfOrDescendantOf(const GameObject& ancestor) const;
    // Moves this object (with its children) to `target`, under `newParent` or as a
    // root; hooks run as it joins a live scene. The local pose is kept.
    void MoveTo(Scene& target, GameObject* newParent = nullptr);
    Scene& scene() const { return *ownerScene; }
    // The engine running this object's scene.
    Engine& engine() const;

    // A descendant by relative path ("Panel/Title"); nullptr when absent. Finds inactive ones too.
    GameObject* FindChild(std::string_view relativePath) const;
    // The absolute path from the scene root, e.g. "/Canvas/Driving/TimerText".
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* Attach(std::unique_ptr<Component> component);

    // The first component that is a T and is not being destroyed; no cast per component.
    template <class T>
    T* GetComponent() const {
        for (auto& c : componentList) {
            if (!c->IsDestroying() && c->Is<T>()) return As<T>(c.get());
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (auto& child : childObjects) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : componentList) {
            if (c->Is<T>()) found.push_back(As<T>(c.get()));
        }
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }
    // The first component whose type table has this name ("Text", "Timer").
    Component* GetComponentByType(std::string_view typeName) const;
    // Goes up each time a component is added, marked for destruction or removed.
    unsigned long componentsVersion() const { return componentsChanged; }

    // The moves of the life, made by the engine (see LifecycleKey).
    // Brings the state up to date with the parent's (a root's: its scene's), for it and below.
    void RefreshState(const LifecycleKey&);
    // It and everything below it are being torn down: never active again.
    void Leave(const LifecycleKey&);
    // Takes the object out of its parent's children (a root: its scene's roots).
    std::unique_ptr<GameObject> DetachFromOwner(const LifecycleKey&);
    // Marks `component` (one of this object's) for destruction at the end of the frame.
    void MarkComponentDestroying(Component& component, const LifecycleKey&);
    // Deletes `component` (one of this object's) now.
    void RemoveComponent(const Component& component, const LifecycleKey&);

private:
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(c);
        } else {
            return dynamic_cast<T*>(c);
        }
    }
    // The state below a parent in state `above`, for it and its descendants.
    void Settle(State above);
    State StateAbove() const;
    // Switches between active and not, running the hooks of what changed.
    void ResettleWithHooks();
    // This object and its descendants now belong to `target` (and count there).
    void JoinScene(Scene& target);

    std::vector<std::unique_ptr<Component>> componentList;
    std::vector<std::unique_ptr<GameObject>> childObjects;
    GameObject* parentObject = nullptr;
    Scene* ownerScene;
    unsigned long componentsChanged = 1;
    bool activeFlag = true;
    State lifeState = State::Aside;
};
