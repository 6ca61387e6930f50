/*
 * Walks one rebinder through three captures in a row: a key, a pad button and a cancel. Capture
 * names the action and the following Take supplies the press, which replaces that action's list
 * for the one device, is removed from the action that had it, and is saved. The steps share state,
 * so the version counts and bindings checked later depend on the earlier ones.
 */
#include "engine/Engine.h"
#include "engine/Profile.h"
#include "vehicle/KeyRebinder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {
class KeyRebinderTest : public ::testing::Test {
protected:
    KeyRebinderTest() {
        std::string pattern = (fs::temp_directory_path() / "tanker-rebind-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        EXPECT_TRUE(Profile::SetFolder(engine, folder));
    }
    ~KeyRebinderTest() override {
        Profile::UseTemporaryFolder(engine);
        fs::remove_all(folder);
    }
    Engine engine;
    std::string folder;
};
}  // namespace

TEST_F(KeyRebinderTest, ThePressAfterACaptureBindsItsActionAloneAndIsSaved) {
    KeyRebinder& rebinder = engine.Service<KeyRebinder>();
    EXPECT_FALSE(rebinder.Take("J", false)) << "no capture waits";
    EXPECT_EQ(rebinder.version(), 0);

    rebinder.Capture(InputBindings::Horn);
    EXPECT_TRUE(rebinder.Take("W", false));  // W leaves Accelerate, which keeps Up
    EXPECT_FALSE(rebinder.capturing());
    EXPECT_EQ(rebinder.bindings()[InputBindings::Horn].keys, std::vector<std::string>{"W"});
    EXPECT_EQ(rebinder.bindings()[InputBindings::Accelerate].keys, std::vector<std::string>{"Up"});
    EXPECT_EQ(rebinder.version(), 1);
    EXPECT_EQ(InputBindings::Load(engine), rebinder.bindings()) << "saved to input.json at once";

    rebinder.Capture(InputBindings::Brake);
    // The second argument selects the pad lists, so Brake's keys are untouched; Reset had no other
    // button and is left with none.
    EXPECT_TRUE(rebinder.Take("x", true));  // a pad button: Reset's x moves to Brake
    EXPECT_EQ(rebinder.bindings()[InputBindings::Brake].pad, std::vector<std::string>{"x"});
    EXPECT_TRUE(rebinder.bindings()[InputBindings::Reset].pad.empty());
    EXPECT_EQ(rebinder.bindings()[InputBindings::Brake].keys, std::vector<std::string>{"Space"}) << "keys stay";

    rebinder.Capture(InputBindings::Camera);
    EXPECT_TRUE(rebinder.Take("Escape", false)) << "Escape cancels";
    EXPECT_EQ(rebinder.bindings()[InputBindings::Camera].keys, std::vector<std::string>{"C"});
    // Cancelling uses up the press, so Take returns true, but binds nothing: the version stays at
    // 2, one for each of the two earlier captures.
    EXPECT_EQ(rebinder.version(), 2);
}
