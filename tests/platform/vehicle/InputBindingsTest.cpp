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
        folder = mkdtemp(pattern.data());
        EXPECT_TRUE(Profile::SetFolder(engine, folder));
    }
    ~InputBindingsTest() override {
        Profile::UseTemporaryFolder(engine);
        fs::remove_all(folder);
    }
    void Write(const std::string& text) { std::ofstream(InputBindings::FilePath(engine)) << text; }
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
    EXPECT_EQ(read[InputBindings::Brake].pad, (std::vector<std::string>{"a"}));
    EXPECT_EQ(read[InputBindings::Horn].keys, (std::vector<std::string>{"H"}));
}

TEST_F(InputBindingsTest, AnUnreadableFileGivesALogLineAndTheDefaults) {
    const char* bad[] = {"{not json",
                         R"(["Up"])",
                         R"({"keys": {"Fly": ["F"]}})",
                         R"({"keys": {"Horn": "H"}})",
                         R"({"pad": {"Horn": [""]}})",
                         R"({"keys": {"Horn": [7]}})"};
    for (const char* text : bad) {
        DevLog::ClearLines();
        Write(text);
        EXPECT_EQ(InputBindings::Load(engine), InputBindings::Defaults()) << text;
        EXPECT_EQ(Logged("Input bindings"), 1) << text;
    }
    fs::remove(InputBindings::FilePath(engine));
    fs::create_directory(InputBindings::FilePath(engine));  // a folder where the file should be
    DevLog::ClearLines();
    EXPECT_EQ(InputBindings::Load(engine), InputBindings::Defaults());
    EXPECT_EQ(Logged("Input bindings"), 1);
}
}  // namespace
