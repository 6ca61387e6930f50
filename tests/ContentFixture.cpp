/*
 * Sets up an engine on a content folder and drives it for tests. The store and log are reset
 * before the folder is set, so log lines from that step are still counted.
 */
#include "ContentFixture.h"

#include "engine/DevLog.h"
#include "store/PlayerPrefs.h"
#include "ui/Button.h"

ContentFixture::ContentFixture(const std::string& contentDir) {
    PlayerPrefs::UseMemoryStore();
    DevLog::ClearLines();
    EXPECT_TRUE(engine.scenes.SetContentDir(contentDir));
}

void ContentFixture::Load(const std::string& scene) {
    std::string error;
    // A failed ASSERT leaves only this helper: the frame is skipped, but the calling test goes on.
    ASSERT_TRUE(engine.scenes.LoadSceneNow(scene, &error)) << error;
    engine.Frame();
}

GameObject* ContentFixture::Object(const std::string& path) const { return engine.FindByPath(path); }

bool ContentFixture::Shown(const std::string& path) const {
    GameObject* object = Object(path);
    EXPECT_NE(object, nullptr) << "no object at " << path;
    return object && object->activeSelf();
}

void ContentFixture::Click(const std::string& path) {
    auto* button = Get<Button>(path);
    ASSERT_NE(button, nullptr) << "no button at " << path;
    EXPECT_TRUE(button->Click()) << path << ": " << button->WhyNotClickable();
}

void ContentFixture::Run(double seconds) {
    // The margin absorbs rounding: ten steps of 0.1 add up to just under 1.0 and would otherwise
    // cost an eleventh frame.
    const double until = engine.clock.time + seconds;
    while (engine.clock.time + 1e-6 < until) engine.Frame();
}

int ContentFixture::Logged(const std::string& part) { return static_cast<int>(DevLog::CountLines(part)); }
