#pragma once
// Test components that write what happens to them into a shared journal.
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct Journal {
    std::vector<std::string> entries;
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
    void Clear() { entries.clear(); }
};

// The journal every Recorder writes to unless told otherwise.
Journal& SharedJournal();

// Logs every lifecycle hook as "<label>.<Hook>". Scenes name it "TestRecorder".
class Recorder : public Component {
public:
    Journal* journal = &SharedJournal();
    std::string label;
    int updates = 0;
    int fixedUpdates = 0;

    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override {
        ++updates;
        Log("Update");
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* hook) {
        if (journal) journal->Add(label + "." + hook);
    }
};

// An engine with an empty live scene and helpers to make recorded objects.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { journal.Clear(); }
    Engine engine;
    Scene& scene = engine.scenes.CreateScene("test");
    Journal& journal = SharedJournal();

    Recorder* Record(GameObject* object, std::string label) {
        auto* r = new Recorder;
        r->label = std::move(label);
        object->Attach(std::unique_ptr<Component>(r));
        return r;
    }
    // Entries without Update/LateUpdate noise.
    std::vector<std::string> Hooks() const {
        std::vector<std::string> out;
        for (auto& e : journal.entries) {
            if (!e.ends_with(".Update") && !e.ends_with(".LateUpdate")) out.push_back(e);
        }
        return out;
    }
};
