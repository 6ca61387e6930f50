/*
 * Puts preferences in memory and empties the log before a test, then loads scenes by name and runs
 * one frame so that their objects have started when the test looks at them.
 */
#include "CoreFixture.h"

#include "engine/DevLog.h"
#include "store/PlayerPrefs.h"

CoreFixture::CoreFixture() {
    PlayerPrefs::UseMemoryStore();
    DevLog::ClearLines();
    EXPECT_TRUE(engine.scenes.SetContentDir("tests/fixtures/core"));
}

void CoreFixture::Load(const std::string& scene) {
    std::string error;
    ASSERT_TRUE(engine.scenes.LoadSceneNow(scene, &error)) << error;
    engine.Frame();
}

GameObject* CoreFixture::Object(const std::string& path) const { return engine.FindByPath(path); }

int CoreFixture::Logged(const std::string& part) {
    int count = 0;
    // Counts lines, not occurrences.
    for (const auto& line : DevLog::Lines()) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
}
