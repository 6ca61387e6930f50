#pragma once
// An engine on the core fixture content (tests/fixtures/core) with a fresh store in
// memory and an empty developer log.
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <string>

class CoreFixture : public ::testing::Test {
protected:
    CoreFixture();

    // Loads a scene of the fixture content now and runs its first frame.
    void Load(const std::string& scene);
    GameObject* Object(const std::string& path) const;
    template <class T>
    T* Get(const std::string& path) const {
        GameObject* object = Object(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // How many developer-log lines contain `part`.
    static int Logged(const std::string& part);

    Engine engine;
};
