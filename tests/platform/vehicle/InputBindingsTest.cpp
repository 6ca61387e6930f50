/*
 * Writes an input bindings file into a profile folder of the test's own and checks what loading
 * makes of it. Saved bindings must come back equal, a partial file is filled up from the defaults,
 * and a file that can't be used gives the defaults plus one log line naming the path and the
 * reason. The log is shared by the whole process, so it is cleared before each check that counts
 * lines.
 */
#include "../engine/HostileJson.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Profile.h"
#include "vehicle/InputBindings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
class InputBindingsTest : public ::testing::Test {
protected:
    InputBindingsTest() {
        DevLog::ClearLines();
        std::string pattern = (fs::temp_directory_path() / "tanker-input-XXXXXX").string();
        // mkdtemp replaces the X's in place and needs a writable buffer, hence the named string
        // instead of a temporary.
        folder = mkdtemp(pattern.data());
        EXPECT_TRUE(Profile::SetFolder(engine, folder));
    }
    ~InputBindingsTest() override {
        // The engine is moved off the folder before the folder is deleted, so the profile never
        // points at a missing one.
        Profile::UseTemporaryFolder(engine);
        fs::remove_all(folder);
    }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the next Load.
    void Write(const std::string& text) { std::ofstream(InputBindings::FilePath(engine)) << text; }
    // Counts lines holding the text, not occurrences: a line that has it twice adds 1.
    static int Logged(const std::string& part) {
        int count = 0;
        for (const auto& line : DevLog::Lines()) count += line.find(part) != std::string::npos;
        return count;
    }
    std::string folder;
    Engine engine;
};

TEST_F(InputBindingsTest, RemappedKeysAndButtonsSurviveARestart) {
    EXPECT_EQ(InputBindings::Load(engine), InputBindings::Defaults());  // no file yet
    InputBindings mine = InputBindings::Defaults();
    mine[InputBindings::Horn].keys = {"J"};
    mine[InputBindings::Pause].pad = {"back", "start"};
    ASSERT_TRUE(mine.Save(engine));
    ASSERT_TRUE(Profile::SetFolder(engine, folder));  // as at the next launch
    const InputBindings read = InputBindings::Load(engine);
    EXPECT_EQ(read, mine);
    EXPECT_EQ(read[InputBindings::Accelerate].keys, (std::vector<std::string>{"Up", "W"}));
}

TEST_F(InputBindingsTest, AFileLeavingActionsOutKeepsTheirDefaults) {
    Write(R"({"keys": {"Brake": ["B"]}})");
    const InputBindings read = InputBindings::Load(engine);
    EXPECT_EQ(read[InputBindings::Brake].keys, (std::vector<std::string>{"B"}));
    // Defaults are kept per device, not only per action: the file names Brake's keys, so its pad
    // button stays.
    EXPECT_EQ(read[InputBindings::Brake].pad, (std::vector<std::string>{"a"}));
    EXPECT_EQ(read[InputBindings::Horn].keys, (std::vector<std::string>{"H"}));
}

TEST_F(InputBindingsTest, AnUnreadableFileGivesALogLineAndTheDefaults) {
    // In the last case Horn's keys are valid and only the pad part is wrong, yet the result must
    // equal the defaults: nothing read before the error is kept.
    const std::pair<const char*, std::string> bad[] = {
        {"{not json", "/: (file): not JSON"},
        {R"(["Up"])", "/: (file): not a JSON object"},
        {R"({"keys": {"Fly": ["F"]}})", "/: keys.Fly: no such action"},
        {R"({"keys": {"Horn": "H"}})", "/: keys.Horn: expected list of string"},
        {R"({"pad": {"Horn": [""]}})", "/: pad.Horn: an empty name"},
        {R"({"keys": {"Horn": [7]}})", "/: keys.Horn: [0]: expected string, got number 7"},
        {R"({"keys": {"Horn": ["J"]}, "pad": 3})", "/: pad: expected an object of ACTION: [NAME, ...]"},
    };
    for (const auto& [text, expected] : bad) {
        DevLog::ClearLines();
        Write(text);
        EXPECT_EQ(InputBindings::Load(engine), InputBindings::Defaults()) << text;
        EXPECT_EQ(Logged("Input bindings: " + InputBindings::FilePath(engine) + ": " + expected), 1)
            << text << " gave: " << (DevLog::Lines().empty() ? "" : DevLog::Lines().back());
    }
    for (const HostileJson& file : HostileJsonFiles()) {
        file.make(InputBindings::FilePath(engine));
        DevLog::ClearLines();
        EXPECT_EQ(InputBindings::Load(engine), InputBindings::Defaults()) << file.what;
        EXPECT_EQ(Logged("Input bindings: " + InputBindings::FilePath(engine) + ": " + file.expected), 1) << file.what;
    }
}
}  // namespace
