#pragma once
// An engine with the UI fixture scene loaded.
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "scenario/ScenarioRunner.h"

#include <gtest/gtest.h>

class UiTest : public ::testing::Test {
protected:
    UiTest() { EXPECT_TRUE(engine.scenes.LoadSceneNow("tests/fixtures/ui/widgets.json")); }

    template <class T>
    T& Get(const char* path) {
        GameObject* object = engine.FindByPath(path);
        EXPECT_NE(object, nullptr) << path;
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    int Run(const std::string& text) { return runner.RunText("ui.scenario", text); }

    Engine engine;
    ScenarioRunner runner{engine};
};
