// Files the game opens in the profile folder or for its log: a FIFO or a device is
// refused at once instead of hanging the game, and a link in the profile is never
// followed out of it.
#include "../store/StoreFolder.h"
#include "analytics/AnalyticsService.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Profile.h"
#include "engine/RegularFile.h"
#include "vehicle/InputBindings.h"
#include "vehicle/SteeringSettings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace {
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RegularFileTest : public ::testing::Test {
protected:
    RegularFileTest() {
        DevLog::ClearLines();
        Profile::SetFolder(engine, profile.Path().string());
    }
    StoreFolder profile, outside;
    Engine engine;  // its profile is the folder above
};
}  // namespace

TEST_F(RegularFileTest, FifosAndLinksAreRefusedWithoutBlockingOrFollowing) {
    const std::string target = outside.File("target.txt");
    struct Case {
        const char* what;
        const char* file;  // in the profile folder: a FIFO, or a link when `link`
        bool link;
        std::function<void()> act;
        const char* logged;  // in the developer log; empty: nothing
    };
    const Case cases[] = {
        {"analytics into a FIFO", "analytics.jsonl", false, [this] { AnalyticsService::LogEvent(engine, "Fifo"); },
         "analytics.jsonl: not a regular file"},
        {"analytics through a link", "analytics.jsonl", true, [this] { AnalyticsService::LogEvent(engine, "Link"); },
         "analytics.jsonl: a symbolic link"},
        {"steering settings into a FIFO", "steering.json.new", false,
         [this] { SteeringSettings::SetMode(engine, SteeringInputMode::Gyro); },
         "steering.json.new: not a regular file"},
        {"input bindings through a link", "input.json.new", true,
         [this] { EXPECT_FALSE(InputBindings::Defaults().Save(engine)); }, "input.json.new: a symbolic link"},
        {"input bindings read from a FIFO", "input.json", false,
         [this] {
             EXPECT_EQ(InputBindings::Load(engine)[InputBindings::Horn].keys,
                       InputBindings::Defaults()[InputBindings::Horn].keys);
         },
         "input.json: not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DevLog::ClearLines();
        std::ofstream(target) << "kept\n";
        const std::string path = profile.File(c.file);
        fs::remove(path);
        if (c.link) {
            fs::create_symlink(target, path);
        } else {
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        }
        c.act();  // returns: nothing waits on the FIFO's other end
        EXPECT_EQ(DevLog::CountLines(c.logged), 1);
        EXPECT_EQ(Bytes(target), "kept\n");
        fs::remove(path);
    }
}

TEST_F(RegularFileTest, TheLogFileIsARegularFileOrTheRunSaysWhy) {
    const std::string fifo = outside.File("log.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const struct {
        std::string path;
        const char* error;
    } cases[] = {
        {fifo, "log.fifo: not a regular file"},
        {"/dev/full", "/dev/full: not a regular file"},
        {outside.File("no/such/folder/log.txt"), "cannot be written"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(DevLog::SetFile(c.path, error)) << c.path;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(RegularFile, WritesThatDoNotArriveAreErrors) {
    RegularFile file;
    std::string error;
    // /dev/full is refused at the door; a file on a full disk fails at the write.
    ASSERT_FALSE(file.Open("/dev/full", RegularFile::Mode::Append, false, error));
    EXPECT_FALSE(file.Write("lost", error));
    EXPECT_NE(error.find("not open"), std::string::npos);
}
