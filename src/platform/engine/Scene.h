#pragma once
#include "GameObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Engine;
class LifecycleKey;
struct ObjectDef;

// A loaded (or still loading) set of root objects, with the templates its file
// declared. Only a live scene's objects are active in the hierarchy and get hooks.
class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex)
        : name(std::move(name)), buildIndex(buildIndex), owningEngine(engine) {}
    ~Scene();

    const std::string name;
    const int buildIndex;  // -1 when the scene is not in the build list
    std::string path;      // file it came from, empty for built ones

    bool IsLive() const { return live; }
    // The engine this scene belongs to (a scene built aside belongs to it too).
    Engine& engine() const { return owningEngine; }
    GameObject* CreateObject(std::string objectName);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return rootObjects; }

    // An object by absolute path ("/Canvas/Driving/TimerText"); inactive ones too.
    GameObject* FindByPath(std::string_view path) const;

    // Templates (prefabs) declared by the scene file, by name.
    std::map<std::string, std::shared_ptr<const ObjectDef>> templates;

    // How many objects the scene holds, at every depth, inactive ones too.
    size_t ObjectCount() const { return objectCount; }

    // What templates instantiated into this scene during one frame (see Template).
    struct InstantiatedInFrame {
        long frame = -1;
        size_t objects = 0;
        bool refusalLogged = false;
    };
    InstantiatedInFrame instantiated;

    // The moves of the life, made by the engine (see LifecycleKey).
    // The scene becomes the current or the surviving one: its objects go active.
    // Hooks are the engine's to run (`Engine::ActivateScene`).
    void GoLive(const LifecycleKey&);
    // An object came to belong to this scene, or stopped belonging to it.
    void CountObject(const LifecycleKey&) { ++objectCount; }
    void UncountObject(const LifecycleKey&) { --objectCount; }
    // Adds `root` after the last root / takes `root` out of the roots.
    void AdoptRoot(std::unique_ptr<GameObject> root, const LifecycleKey&);
    std::unique_ptr<GameObject> ReleaseRoot(const GameObject& root, const LifecycleKey&);

private:
    size_t objectCount = 0;  // before the objects: they count themselves out as they go
    std::vector<std::unique_ptr<GameObject>> rootObjects;
    Engine& owningEngine;
    bool live = false;
};
