/*
 * Prepares an engine with a memory store and a cleared log, then drives it for tests by loading
 * scenes, clicking buttons and running frames. A missing scene or object throws, which ends the
 * test, while a refused click or content folder records a failure and lets it continue.
 */
#include "EngineFixture.h"

#include "core/SaveData.h"
#include "ui/Button.h"

EngineFixture::EngineFixture() {
    PlayerPrefs::UseMemoryStore(engine);
    DevLog::ClearLines();
    SaveData::ForgetLoaded(engine);  // a test may change a shared asset's record
}

EngineFixture::~EngineFixture() = default;

bool EngineFixture::UseContent(const std::string& dir) {
    std::string error;
    const bool ok = engine.scenes.SetContentDir(dir, &error);
    EXPECT_TRUE(ok) << dir << ": " << error;
    return ok;
}

void EngineFixture::Open(const std::string& scene) {
    std::string error;
    if (!engine.scenes.LoadSceneNow(scene, &error)) throw std::runtime_error(scene + ": " + error);
}

void EngineFixture::Load(const std::string& scene) {
    Open(scene);
    engine.Frame();
}

GameObject& EngineFixture::Object(const std::string& path) const {
    GameObject* object = engine.FindByPath(path);
    if (!object) throw std::runtime_error("no object at " + path);
    return *object;
}

void EngineFixture::Click(const std::string& path) {
    auto& button = Get<Button>(path);
    EXPECT_TRUE(button.Click()) << path << ": " << button.WhyNotClickable();
}

void EngineFixture::Run(double seconds) {
    // The small tolerance in the loop keeps rounding in the summed clock from adding a frame. Zero
    // seconds runs none.
    const double until = engine.clock.time + seconds;
    while (engine.clock.time + 1e-6 < until) engine.Frame();
}

EngineFixture::Writes EngineFixture::Record(Text& text, int frames) {
    Writes writes;
    std::string last = text.text;
    for (int i = 0; i < frames; ++i) {
        engine.Frame();
        // Compared once after each frame, so a text changed and restored within one frame leaves
        // no entry.
        if (text.text != last) writes.emplace_back(engine.clock.frameCount, last = text.text);
    }
    return writes;
}
