/*
 * Sets the menu tests up with fixture scenes, a store in memory and an emptied log, and gives them
 * helpers that address objects by path, press buttons, run frames and count log lines.
 */
#include "MenusFixture.h"

#include "engine/DevLog.h"
#include "store/PlayerPrefs.h"
#include "ui/Button.h"

MenusFixture::MenusFixture() {
    PlayerPrefs::UseMemoryStore();
    DevLog::ClearLines();
    EXPECT_TRUE(engine.scenes.SetContentDir("tests/fixtures/menus"));
}

void MenusFixture::Load(const std::string& scene) {
    std::string error;
    ASSERT_TRUE(engine.scenes.LoadSceneNow(scene, &error)) << error;
    engine.Frame();
}

GameObject* MenusFixture::Object(const std::string& path) const { return engine.FindByPath(path); }

// An absent object fails the test as well as returning false, so a mistyped path cannot pass as
// hidden. Only the object's own flag counts, not its parents'.
bool MenusFixture::Shown(const std::string& path) const {
    GameObject* object = Object(path);
    EXPECT_NE(object, nullptr) << "no object at " << path;
    return object && object->activeSelf();
}

void MenusFixture::Click(const std::string& path) {
    auto* button = Get<Button>(path);
    ASSERT_NE(button, nullptr) << "no button at " << path;
    EXPECT_TRUE(button->Click()) << path << ": " << button->WhyNotClickable();
}

void MenusFixture::Run(double seconds) {
    // Summed frame times can end a hair below the target; the small tolerance keeps that from
    // costing one more frame.
    const double until = engine.clock.time + seconds;
    while (engine.clock.time + 1e-6 < until) engine.Frame();
}

int MenusFixture::Logged(const std::string& part) {
    int count = 0;
    for (const auto& line : DevLog::Lines()) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
}
