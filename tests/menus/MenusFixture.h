#pragma once
// An engine on the menus fixture content (tests/fixtures/menus: a main menu with the
// showroom, a level selection with the controls screen, a gameplay scene with the
// trucks and drivers) with a fresh store in memory and an empty developer log.
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <string>

class MenusFixture : public ::testing::Test {
protected:
    MenusFixture();

    // Loads a scene of the fixture content now and runs its first frame.
    void Load(const std::string& scene);
    GameObject* Object(const std::string& path) const;
    template <class T>
    T* Get(const std::string& path) const {
        GameObject* object = Object(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    bool Shown(const std::string& path) const;
    // Clicks the button at `path` now.
    void Click(const std::string& path);
    // Runs frames for `seconds` of game time.
    void Run(double seconds);
    // How many developer-log lines contain `part`.
    static int Logged(const std::string& part);

    Engine engine;
};
