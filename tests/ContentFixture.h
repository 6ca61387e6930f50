#pragma once
// An engine on a fixture content folder (its build.json and scenes) with a fresh
// store in memory and an empty developer log, and helpers to reach scene objects.
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <string>

class ContentFixture : public ::testing::Test {
protected:
    explicit ContentFixture(const std::string& contentDir);

    // Loads a scene of the fixture content now and runs its first frame.
    void Load(const std::string& scene);
    GameObject* Object(const std::string& path) const;
    template <class T>
    T* Get(const std::string& path) const {
        GameObject* object = Object(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The object's own active flag (false, and a test failure, when it is missing).
    bool Shown(const std::string& path) const;
    // Clicks the button at `path` now.
    void Click(const std::string& path);
    // Runs frames for `seconds` of game time.
    void Run(double seconds);
    // How many developer-log lines contain `part`.
    static int Logged(const std::string& part);

    Engine engine;
};
