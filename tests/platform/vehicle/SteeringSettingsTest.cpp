/*
 * Checks that the steering mode and the tilt sensitivity are kept in steering.json in the current
 * profile folder, that an unusable file is reported and replaced by defaults in memory only, and
 * that scenarios can set both values. Each test has its own engine on a fresh temporary directory.
 * Profile::SetFolder makes the settings be read anew, but the reading itself waits for the next
 * question. So the order is to write the file, set the folder, clear the log, ask for a value and
 * then look at the log.
 */
#include "../engine/HostileJson.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Profile.h"
#include "scenario/ScenarioRunner.h"
#include "vehicle/SteeringSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// Two profile folders of its own, so that switching between them loses neither.
class SteeringSettingsTest : public ::testing::Test {
protected:
    SteeringSettingsTest() {
        // mkdtemp writes the chosen name over the X's, so it needs a buffer it may change rather
        // than a literal.
        std::string pattern = (fs::temp_directory_path() / "tanker-steering-XXXXXX").string();
        root = mkdtemp(pattern.data());
        first = root + "/first";
        second = root + "/second";
        // Only the root exists so far. Tests that write steering.json straight away rely on this
        // call to have made the folder, since a file stream creates no directories.
        EXPECT_TRUE(Profile::SetFolder(engine, first));
    }
    ~SteeringSettingsTest() override {
        // The engine is a member and outlives this body, so it is moved to another folder before
        // its own is deleted.
        Profile::UseTemporaryFolder(engine);
        fs::remove_all(root);
    }
    std::string root, first, second;
    Engine engine;
};
}  // namespace

TEST_F(SteeringSettingsTest, TheModeAndSensitivityAreKeptInTheProfileFolder) {
    EXPECT_EQ(SteeringSettings::mode(engine), SteeringSettings::defaultMode);
    EXPECT_EQ(SteeringSettings::tiltSensitivity(engine), SteeringSettings::defaultTiltSensitivity);
    SteeringSettings::SetMode(engine, SteeringInputMode::Gyro);
    SteeringSettings::SetTiltSensitivity(engine, 2.5f);
    EXPECT_TRUE(fs::exists(first + "/steering.json"));

    ASSERT_TRUE(Profile::SetFolder(engine, second));  // another player's profile
    // The values are spelled out here, which pins the defaults themselves, and the gyro and 2.5 of
    // the first profile must not carry over.
    EXPECT_EQ(SteeringSettings::mode(engine), SteeringInputMode::TouchScreen);
    EXPECT_EQ(SteeringSettings::tiltSensitivity(engine), 1.0f);
    SteeringSettings::SetMode(engine, SteeringInputMode::Joystick);

    ASSERT_TRUE(Profile::SetFolder(engine, first));  // as at the next launch
    EXPECT_EQ(SteeringSettings::mode(engine), SteeringInputMode::Gyro);
    EXPECT_EQ(SteeringSettings::tiltSensitivity(engine), 2.5f);

    // No SetFolder follows, so the reset alone must bring the defaults back.
    Profile::Reset(engine);
    EXPECT_EQ(SteeringSettings::mode(engine), SteeringInputMode::TouchScreen);
    EXPECT_EQ(SteeringSettings::tiltSensitivity(engine), 1.0f);
}

TEST_F(SteeringSettingsTest, AFileThatCannotBeReadIsReportedAndLeftAlone) {
    struct Case {
        const char* text;
    };
    // Text that is no JSON, a mode out of range, a negative factor and a missing field. In the
    // last two the mode 1 is valid and means Gyro, yet TouchScreen is expected: one bad field
    // refuses the whole file.
    const Case cases[] = {{"not json"},
                          {R"({"steeringInputMode": 7, "tiltSensitivity": 1})"},
                          {R"({"steeringInputMode": 1, "tiltSensitivity": -2})"},
                          {R"({"steeringInputMode": 1})"}};
    for (const Case& c : cases) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the folder is set again.
        std::ofstream(first + "/steering.json") << c.text;
        ASSERT_TRUE(Profile::SetFolder(engine, first));  // read again
        // Cleared after the folder is set, so the single line counted below comes from the read
        // that mode() starts.
        DevLog::ClearLines();
        EXPECT_EQ(SteeringSettings::mode(engine), SteeringInputMode::TouchScreen) << c.text;
        ASSERT_EQ(DevLog::Lines().size(), 1u) << c.text;
        EXPECT_NE(DevLog::Lines()[0].find("using the defaults"), std::string::npos) << c.text;
        // Falling back to the defaults must not write them over the player's file, so its text is
        // compared whole.
        std::ifstream in(first + "/steering.json");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text);
    }
}

TEST_F(SteeringSettingsTest, AProblemIsNamedByFileAndFieldInTheWordsOfEveryJsonReader) {
    const std::string path = first + "/steering.json";
    std::vector<std::pair<std::string, std::string>> cases{
        {R"({"steeringInputMode": 1})", "/: tiltSensitivity: missing"},
        {R"({"steeringInputMode": 1, "tiltSensitivity": -2})",
         "/: tiltSensitivity: a factor of 0 or more, got -2.000000"},
        {R"({"steeringInputMode": "Fly", "tiltSensitivity": 1})", "/: steeringInputMode: expected steering input mode"},
    };
    for (const std::pair<std::string, std::string>& c : cases) {
        std::ofstream(path) << c.first;
        ASSERT_TRUE(Profile::SetFolder(engine, first));  // read again
        DevLog::ClearLines();
        EXPECT_EQ(SteeringSettings::mode(engine), SteeringInputMode::TouchScreen) << c.first;
        ASSERT_EQ(DevLog::Lines().size(), 1u) << c.first;
        EXPECT_NE(DevLog::Lines()[0].find("Steering settings: " + path + ": " + c.second), std::string::npos)
            << DevLog::Lines()[0];
    }
    // Each entry puts its own kind of bad file at the path and brings the message it should cause.
    // The sensitivity is asked for here, so either getter is shown to start the read.
    for (const HostileJson& file : HostileJsonFiles()) {
        file.make(path);
        ASSERT_TRUE(Profile::SetFolder(engine, first));
        DevLog::ClearLines();
        EXPECT_EQ(SteeringSettings::tiltSensitivity(engine), SteeringSettings::defaultTiltSensitivity) << file.what;
        ASSERT_EQ(DevLog::Lines().size(), 1u) << file.what;
        EXPECT_NE(DevLog::Lines()[0].find("Steering settings: " + path + ": " + file.expected + " (it holds"),
                  std::string::npos)
            << DevLog::Lines()[0];
    }
    // remove_all clears whatever the last entry left at the path, be it a file or a folder with
    // content.
    fs::remove_all(path);
}

TEST_F(SteeringSettingsTest, ScenariosSetTheModeByNumberOrNameAndBadValuesAreRefused) {
    ScenarioRunner runner(engine);
    // A mode set by name reads back as its number, 2 for SteeringWheel. The set to 1 that follows
    // is what leaves Gyro for the checks below.
    EXPECT_EQ(runner.RunText("t.scenario", R"(
set @SteeringSettings SteeringSettings.steeringInputMode "SteeringWheel"
expect @SteeringSettings SteeringSettings.steeringInputMode 2
set @SteeringSettings SteeringSettings.steeringInputMode 1
set @SteeringSettings SteeringSettings.tiltSensitivity 3
expect @SteeringSettings SteeringSettings.tiltSensitivity 3
)"),
              ScenarioRunner::passed);
    EXPECT_EQ(SteeringSettings::mode(engine), SteeringInputMode::Gyro);
    EXPECT_EQ(runner.RunText("t.scenario", "set @SteeringSettings SteeringSettings.steeringInputMode 4\n"),
              ScenarioRunner::badInput);
    EXPECT_EQ(SteeringSettings::mode(engine), SteeringInputMode::Gyro);
    EXPECT_EQ(runner.RunText("t.scenario", "set @SteeringSettings SteeringSettings.tiltSensitivity -1\n"),
              ScenarioRunner::badInput);
    EXPECT_NE(runner.LastMessage().find("a factor of 0 or more"), std::string::npos) << runner.LastMessage();
    // The setter called from code refuses a negative factor as well, so the 3 set by the first
    // scenario stays.
    SteeringSettings::SetTiltSensitivity(engine, -1.0f);
    EXPECT_EQ(SteeringSettings::tiltSensitivity(engine), 3.0f);
}
