// Each engine's profile folder is its own; one never set is a temporary folder of
// that engine, never the player's own, and goes with the engine.
#include "engine/Engine.h"
#include "engine/Profile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// The inner scope is the engine's whole life, so the last check runs after its destructor. The
// path is copied into a string outside that scope because it has to outlive the engine.
TEST(ProfileTest, AnEngineWhoseFolderIsNeverSetPlaysInATemporaryFolderItRemoves) {
    std::string folder;
    {
        Engine engine;
        folder = Profile::Folder(engine);
        EXPECT_TRUE(fs::is_directory(folder));
        EXPECT_NE(folder, Profile::DefaultFolder());
        EXPECT_EQ(Profile::Folder(engine), folder) << "the same folder for the engine's life";
        // Puts a file in the folder, so removing it on destruction has to work on a folder that
        // isn't empty.
        std::ofstream(folder + "/notes.txt") << "x";
    }
    EXPECT_FALSE(fs::exists(folder));
}

TEST(ProfileTest, TwoEnginesHaveTwoFoldersAndTheirOwnListeners) {
    const fs::path root = fs::temp_directory_path() / ("tanker-two-profiles-" + std::to_string(getpid()));
    Engine first, second;
    int firstMoves = 0, secondMoves = 0;
    Profile::OnFolderChanged(first, [&] { ++firstMoves; });
    Profile::OnFolderChanged(second, [&] { ++secondMoves; });
    ASSERT_TRUE(Profile::SetFolder(first, (root / "a").string()));
    EXPECT_EQ(Profile::Folder(first), (root / "a").string());
    // Besides comparing, this is the first time the second engine's folder is asked for. That
    // creates its temporary folder and calls its listener, which is why secondMoves is 1 below
    // before any SetFolder on it.
    EXPECT_NE(Profile::Folder(second), Profile::Folder(first));
    EXPECT_EQ(firstMoves, 1);
    EXPECT_EQ(secondMoves, 1) << "its own temporary folder, made on first use";
    ASSERT_TRUE(Profile::SetFolder(second, (root / "b").string()));
    EXPECT_EQ(firstMoves, 1);
    EXPECT_EQ(Profile::Folder(first), (root / "a").string());
    fs::remove_all(root);
}
