#pragma once
// The engine every game test runs on: a fresh store in memory, an empty developer
// log, no settings asset kept from an earlier test, and the helpers to reach scene
// objects and read the log. A test's scene comes from a content folder (`UseContent`,
// then `Open` or `Load`) or is built in code (`NewScene`).
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "store/PlayerPrefs.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    // Scenes are found by name in `dir`'s build list; false (and a failure) when it has none.
    bool UseContent(const std::string& dir);
    // Loads a scene (a name of the build list or a file path) now, without running a frame.
    void Open(const std::string& scene);
    // Loads a scene now and runs its first frame.
    void Load(const std::string& scene);
    // An empty scene to build objects in by code.
    Scene& NewScene(const std::string& name = "Gameplay") { return engine.scenes.CreateScene(name); }

    // The object at `path`; a missing one fails the test (by an exception the test
    // framework reports), so that no test goes on with a dangling object.
    GameObject& Object(const std::string& path) const;
    // The component of type T on the object at `path`; fails the test likewise.
    template <class T>
    T& Get(const std::string& path) const {
        T* component = Object(path).GetComponent<T>();
        if (!component) throw std::runtime_error("no such component on " + path);
        return *component;
    }
    // The object's own active flag.
    bool Shown(const std::string& path) const { return Object(path).activeSelf(); }
    // Clicks the button at `path` now.
    void Click(const std::string& path);
    // Runs frames for `seconds` of game time.
    void Run(double seconds);

    // How many developer-log lines since the test started contain `text`.
    static long LogCount(const std::string& text) { return DevLog::CountLines(text); }

    // Every change of a text over `frames` frames, as (frame number, new text).
    using Writes = std::vector<std::pair<long, std::string>>;
    Writes Record(Text& text, int frames);

    Engine engine;
};

// The shared engine with one empty scene, "Gameplay", to build objects in by code.
class SceneFixture : public EngineFixture {
protected:
    Scene& scene = NewScene("Gameplay");
};
