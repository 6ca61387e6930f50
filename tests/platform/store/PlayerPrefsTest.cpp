/*
 * Exercises the PlayerPrefs functions through an Engine, as the game would call them. Each test
 * starts on a memory store with an empty log; those that need a file on disk point the profile at
 * a folder and switch to the profile store. Outcomes are checked by reading back through the
 * engine, through a second PrefStore on the same file, in the folder listing and in the log. The
 * scenario tests drive the same store with script text, so a script and the direct calls must
 * agree on what is stored.
 */
#include "StoreFolder.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Profile.h"
#include "scenario/ScenarioRunner.h"
#include "store/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {
// Matches a part of any line logged since the fixture was built, so a negative check covers the
// whole test up to that point.
bool Logged(const std::string& part) {
    for (const auto& line : DevLog::Lines()) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The log is reached without an Engine, so lines left by an earlier test could satisfy or
    // spoil a check here.
    PlayerPrefsTest() {
        DevLog::ClearLines();
        PlayerPrefs::UseMemoryStore(engine);
    }
    // The body runs while the members still exist, so the engine lets go of the test's folder
    // before that folder is destroyed.
    ~PlayerPrefsTest() override {
        Profile::UseTemporaryFolder(engine);
        PlayerPrefs::UseMemoryStore(engine);
    }
    // Puts the store in a profile folder of this test.
    void UseFolder(const StoreFolder& f) {
        // A failed ASSERT leaves only this helper: the calling test goes on, still with the memory
        // store.
        ASSERT_TRUE(Profile::SetFolder(engine, f.Path().string()));
        PlayerPrefs::UseProfileStore(engine);
    }
    StoreFolder folder;
    Engine engine;  // after the folder: its store closes before the folder goes
};
}  // namespace

TEST_F(PlayerPrefsTest, ReadsTakeTheirDefaultWhenTheKeyHoldsNothingOfThatKind) {
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString(engine, "FutureDate"), "");
    EXPECT_FALSE(PlayerPrefs::HasKey(engine, "Gold"));
    // A missing key is an ordinary case and is read without a word; only a value of the wrong kind
    // is logged.
    EXPECT_FALSE(Logged("Store:"));

    ASSERT_TRUE(PlayerPrefs::SetString(engine, "Gold", "lots"));
    // The stored string is not converted: the caller's default, 3, comes back, and the log names
    // that same number.
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold", 3), 3);
    EXPECT_TRUE(Logged("\"Gold\" holds a string, not an integer; reading 3"));
    ASSERT_TRUE(PlayerPrefs::SetInt(engine, "Gold", 250));
    // The mismatch the other way round. The next read still gives 250, so asking for the wrong
    // kind leaves the value alone.
    EXPECT_EQ(PlayerPrefs::GetString(engine, "Gold", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 250);
    EXPECT_TRUE(PlayerPrefs::HasKey(engine, "Gold"));
    ASSERT_TRUE(PlayerPrefs::DeleteKey(engine, "Gold"));
    EXPECT_FALSE(PlayerPrefs::HasKey(engine, "Gold"));
}

TEST_F(PlayerPrefsTest, AddingToABalanceNearTheLimitHoldsItThereInsteadOfWrappingRound) {
    struct Case {
        int32_t stored;
        int32_t delta;
        int32_t expected;
    };
    // The last two cases pass the limit by 40: 2147483637 + 50 would be 2147483687, so the result
    // stays at 2147483647, and the negative case mirrors it.
    const Case cases[] = {
        {250, 50, 300},
        {250, -100, 150},
        {INT32_MAX - 10, 50, INT32_MAX},
        {INT32_MIN + 10, -50, INT32_MIN},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(PlayerPrefs::SetInt(engine, "Gold", c.stored));
        EXPECT_EQ(PlayerPrefs::AddInt(engine, "Gold", c.delta), c.expected) << c.stored << " + " << c.delta;
        // The held value must be the one stored too, not just the one returned.
        EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), c.expected);
    }
    EXPECT_EQ(PlayerPrefs::AddInt(engine, "Fresh", 5, 100), 105) << "an empty key starts from its default";
}

TEST_F(PlayerPrefsTest, AGroupsWritesAreOnDiskTogetherWhenItEnds) {
    UseFolder(folder);
    ASSERT_TRUE(PlayerPrefs::SetInt(engine, "Gold", 500));
    // Opened after the first write, so it has a committed 500 to show while the group is still
    // open.
    PrefStore disk;  // what another process, or the next launch, would read
    std::string notice, error;
    ASSERT_TRUE(disk.Open(PlayerPrefs::StorePath(engine), notice, error)) << error;
    {
        // The group lasts as long as this object: the closing brace ends it, and only then may the
        // second store see 200 and the selector data.
        PlayerPrefs::Group purchase(engine);
        ASSERT_TRUE(PlayerPrefs::SetString(engine, "SaveSelectorData", "<SelectorSave />"));
        ASSERT_EQ(PlayerPrefs::AddInt(engine, "Gold", -300), 200);
        EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 200) << "the game reads its own writes at once";
        EXPECT_EQ(disk.Read("Gold").integer, 500);
        EXPECT_EQ(disk.Read("SaveSelectorData").kind, PrefStore::Entry::Kind::Missing);
    }
    EXPECT_EQ(disk.Read("Gold").integer, 200);
    EXPECT_EQ(disk.Read("SaveSelectorData").text, "<SelectorSave />");
    EXPECT_FALSE(Logged("Store:"));

    StoreFolder other;
    {
        PlayerPrefs::Group cutShort(engine);
        ASSERT_TRUE(PlayerPrefs::SetInt(engine, "Gold", 1));
        // Changing the profile while the group is open drops its write of 1, so the file still
        // holds the 200 of the finished group.
        ASSERT_TRUE(Profile::SetFolder(engine, other.Path().string()));  // the store closes under the group
    }
    EXPECT_TRUE(Logged("Store: the store closed inside a group of writes; none of them were kept"));
    EXPECT_EQ(disk.Read("Gold").integer, 200);
}

TEST_F(PlayerPrefsTest, TheStoreLivesInTheProfileFolderAndFollowsIt) {
    StoreFolder other;
    UseFolder(folder);
    ASSERT_TRUE(PlayerPrefs::SetInt(engine, "Gold", 250));
    EXPECT_EQ(PlayerPrefs::StorePath(engine), folder.File("prefs.sqlite3"));

    // No second call to UseProfileStore is needed: the store moves with the profile. The new
    // folder starts at 0, and the 1 written there must not reach the 250 left in the first.
    ASSERT_TRUE(Profile::SetFolder(engine, other.Path().string()));
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 0);
    ASSERT_TRUE(PlayerPrefs::SetInt(engine, "Gold", 1));

    ASSERT_TRUE(Profile::SetFolder(engine, folder.Path().string()));
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 250);
    // After a reset the 250 is gone from view, yet the store still takes and returns new values.
    Profile::Reset(engine);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 0);
    ASSERT_TRUE(PlayerPrefs::SetInt(engine, "Gold", 9));
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 9);
}

TEST_F(PlayerPrefsTest, AnUnreadableStoreFileIsKeptAsideAndTheLogSaysSo) {
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // the store opens it.
    std::ofstream(folder.File("prefs.sqlite3")) << "not a database";
    UseFolder(folder);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold", 5), 5);
    EXPECT_TRUE(Logged("is not a readable store"));
    const auto files = folder.Files();
    EXPECT_EQ(
        std::count_if(files.begin(), files.end(), [](auto& f) { return f.starts_with("prefs.sqlite3.corrupt-"); }), 1);
    // The plain name heads the listing, so a fresh store has taken the place of the file that was
    // moved aside.
    EXPECT_EQ(files.front(), "prefs.sqlite3");
}

TEST_F(PlayerPrefsTest, AProfileTheStoreCannotUseStillPlaysTheSessionAndSaysItKeepsNothing) {
    // The profile is set with an ordinary file in place, while the engine is still on its memory
    // store. The directory takes the file's name before the profile store is chosen, so the store
    // meets it on opening.
    std::ofstream(folder.File("prefs.sqlite3")) << "";
    ASSERT_TRUE(Profile::SetFolder(engine, folder.Path().string()));
    std::filesystem::remove(folder.File("prefs.sqlite3"));
    std::filesystem::create_directory(folder.File("prefs.sqlite3"));  // a folder where the file belongs
    PlayerPrefs::UseProfileStore(engine);
    // The write succeeds although nothing reaches the disk, so a true result does not prove that
    // progress is kept; the status from Open tells that.
    ASSERT_TRUE(PlayerPrefs::SetInt(engine, "Gold", 4));
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 4);
    EXPECT_TRUE(Logged("this session's progress will not be kept"));
    // Unlike a corrupt file, the directory is not moved aside.
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("prefs.sqlite3")));
    // The game is told, so that it never shows this profile as a fresh one.
    const PlayerPrefs::Status status = PlayerPrefs::Open(engine);
    EXPECT_EQ(status.access, PlayerPrefs::Access::Unreadable);
    EXPECT_NE(status.reason.find("prefs.sqlite3 is not a regular file"), std::string::npos) << status.reason;
}

TEST_F(PlayerPrefsTest, ScenarioCommandsSetAndCheckBothKinds) {
    UseFolder(folder);
    ScenarioRunner runner(engine);
    struct Case {
        const char* script;
        int code;
        const char* message;
    };
    // Messages are matched as parts, so the empty one fits whatever was said. A missing key passes
    // for 0 or "", as Level and Nope show, but a string does not pass for 0. 2147483648 is one
    // above the largest 32-bit integer, so it is bad input rather than a failed check.
    const std::vector<Case> cases{
        {"pref set Gold 250\npref expect Gold 250\npref set FutureDate \"12/24/2026 10:00:00\"\n"
         "pref expect-string FutureDate \"12/24/2026 10:00:00\"\npref expect Level 0\npref expect-string Nope \"\"\n"
         "pref set Gold -2147483648\npref expect Gold -2147483648\nfresh\npref expect Gold 0\n",
         ScenarioRunner::passed, ""},
        {"pref set Gold 250\npref expect Gold 350\n", ScenarioRunner::failed, "t:2: expected Gold 350, got 250"},
        {"pref expect Gold 1\n", ScenarioRunner::failed, "t:1: expected Gold 1, got nothing stored"},
        {"pref set Name \"x\"\npref expect Name 0\n", ScenarioRunner::failed, "got string \"x\""},
        {"pref set Gold 5\npref expect-string Gold \"5\"\n", ScenarioRunner::failed, "got 5"},
        {"pref set Gold 2147483648\n", ScenarioRunner::badInput, "neither a 32-bit integer nor a quoted string"},
        {"pref set Gold many\n", ScenarioRunner::badInput, "neither a 32-bit integer"},
        {"pref expect Gold\n", ScenarioRunner::badInput, "usage: pref"},
        {"pref expect-string Gold bare\n", ScenarioRunner::badInput, "must be \"quoted\""},
        {"pref remove Gold 1\n", ScenarioRunner::badInput, "usage: pref"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Without this, the Gold of an earlier script would still be there when a later one
        // expects nothing stored.
        Profile::Reset(engine);
        EXPECT_EQ(runner.RunText("t", c.script), c.code) << runner.LastMessage();
        EXPECT_NE(runner.LastMessage().find(c.message), std::string::npos) << runner.LastMessage();
    }
}

TEST_F(PlayerPrefsTest, FreshRemovesOnlyTheFilesTheGameOwns) {
    // A folder the player also uses, as with `--profile ~`.
    for (const char* name :
         {"notes.txt", "prefs.sqlite3.backup", "steering.json.old", "prefs.sqlite3.corrupt-1", "steering.json"}) {
        // Only prefs.sqlite3.corrupt-1 and steering.json count as the game's. The .backup and .old
        // names merely begin like its files, so removing by a loose prefix would take them as
        // well.
        std::ofstream(folder.File(name)) << "kept?";
    }
    std::filesystem::create_directory(folder.File("photos"));
    // The same name one level down shows that the removal does not descend into subfolders.
    std::ofstream(folder.File("photos/prefs.sqlite3")) << "the player's";
    UseFolder(folder);
    ASSERT_TRUE(PlayerPrefs::SetInt(engine, "Gold", 250));

    ScenarioRunner runner(engine);
    ASSERT_EQ(runner.RunText("t.scenario", "fresh\npref expect Gold 0\npref set Gold 3\n"), ScenarioRunner::passed)
        << runner.LastMessage();
    const auto files = folder.Files();
    // The script's last command writes Gold after the removal, which makes the store file anew.
    EXPECT_EQ(std::count(files.begin(), files.end(), "prefs.sqlite3"), 1) << "the store opened again";
    EXPECT_EQ(std::count(files.begin(), files.end(), "prefs.sqlite3.corrupt-1"), 0);
    EXPECT_EQ(std::count(files.begin(), files.end(), "steering.json"), 0);
    for (const char* kept : {"notes.txt", "prefs.sqlite3.backup", "steering.json.old", "photos"}) {
        EXPECT_EQ(std::count(files.begin(), files.end(), kept), 1) << kept;
    }
    EXPECT_TRUE(std::filesystem::exists(folder.File("photos/prefs.sqlite3")));
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 3);
}
