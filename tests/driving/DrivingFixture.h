#pragma once
// An engine with a driving-phase fixture scene loaded, an empty store in memory and
// helpers to reach the scene's components and to read the developer log.
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "store/PlayerPrefs.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class DrivingTest : public ::testing::Test {
protected:
    using Prefs = std::vector<std::pair<std::string, int32_t>>;
    // `prefs` are stored before the scene loads.
    explicit DrivingTest(const Prefs& prefs = {}, const char* scene = "tests/fixtures/driving/gameplay.json") {
        PlayerPrefs::UseMemoryStore();
        for (const auto& [key, value] : prefs) PlayerPrefs::SetInt(key, value);
        DevLog::ClearLines();
        std::string error;
        EXPECT_TRUE(engine.scenes.SetContentDir("content", &error)) << error;  // the build list, for loads by name
        EXPECT_TRUE(engine.scenes.LoadSceneNow(scene, &error)) << error;
    }
    ~DrivingTest() override { PlayerPrefs::UseProfileStore(); }

    GameObject& Object(const char* path) {
        GameObject* object = engine.FindByPath(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    template <class T>
    T& Get(const char* path) {
        T* component = Object(path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    bool Shown(const char* path) { return Object(path).activeSelf(); }

    // How many developer-log lines since the fixture started contain `text`.
    static long LogCount(const std::string& text) { return DevLog::CountLines(text); }

    // Every change of a text over `frames` frames, as (frame number, new text).
    using Writes = std::vector<std::pair<long, std::string>>;
    Writes Record(Text& text, int frames) {
        Writes writes;
        std::string last = text.text;
        for (int i = 0; i < frames; ++i) {
            engine.Frame();
            if (text.text != last) writes.emplace_back(engine.clock.frameCount, last = text.text);
        }
        return writes;
    }

    Engine engine;
};
