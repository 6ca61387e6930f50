/*
 * Tests PrefStore directly, without an engine, running each case under both journal modes. The
 * fixture holds one store, its path in a temporary folder, and the notice and error strings that
 * the calls fill in. Many tests close the store, change its file with raw SQL or reopen it, and
 * then check what it reads or refuses. Others check that groups of writes are kept whole or not at
 * all, as seen by the store itself, after reopening, or by a second store on the same file.
 */
#include "StoreFolder.h"
#include "store/PrefStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <limits>

namespace {
using Kind = PrefStore::Entry::Kind;

// Binary mode and a string built from the stream keep zero bytes and line ends, which the
// byte-for-byte comparison needs.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Runs SQL on a database file behind the store's back (hand edits, foreign files).
void RunSql(const std::string& path, const std::string& sql) {
    // Tests that have the store open on this file close it first and reopen it afterwards, so the
    // two connections do not overlap.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class PrefStoreTest : public ::testing::TestWithParam<PrefStore::Journal> {
protected:
    bool OpenFile() { return store.Open(path, notice, error); }
    // Order matters here: path is built from folder, and store, declared later, is destroyed
    // before the folder is.
    StoreFolder folder;
    std::string path = folder.File("prefs.sqlite3");
    PrefStore store{GetParam()};
    std::string notice, error;
};
}  // namespace

TEST_P(PrefStoreTest, ValuesOfBothKindsRoundTripAndOutliveTheProcessThatWroteThem) {
    struct Case {
        std::string key;
        bool isInt;
        int32_t integer;
        std::string text;
    };
    // The key made of SQL must be stored as plain text. The last case gives its lengths, 7 and 9,
    // because a string built from a bare literal would stop at the zero byte.
    const std::vector<Case> cases{
        {"Gold", true, 250, ""},
        {"Min", true, std::numeric_limits<int32_t>::min(), ""},
        {"Max", true, std::numeric_limits<int32_t>::max(), ""},
        {"Empty", false, 0, ""},
        {"Xml", false, 0, "<?xml version=\"1.0\"?>\n<a b='c'>\xc3\xa9</a>"},
        {"x'); DROP TABLE prefs; --", true, 7, ""},
        {std::string("nul\0key", 7), false, 0, std::string("nul\0value", 9)},
    };
    ASSERT_TRUE(OpenFile()) << error;
    for (const Case& c : cases) {
        ASSERT_TRUE(c.isInt ? store.WriteInt(c.key, c.integer, error) : store.WriteString(c.key, c.text, error))
            << error;
    }
    // Closing and reopening makes the reads come from the file instead of from anything the first
    // connection held.
    store.Close();
    ASSERT_TRUE(OpenFile()) << error;
    EXPECT_TRUE(notice.empty());
    for (const Case& c : cases) {
        const PrefStore::Entry e = store.Read(c.key);
        EXPECT_EQ(e.kind, c.isInt ? Kind::Int : Kind::String) << c.key;
        // The field that does not belong to the kind is checked too: a string entry has integer 0,
        // and an integer entry has empty text.
        EXPECT_EQ(e.integer, c.integer) << c.key;
        EXPECT_EQ(e.text, c.text) << c.key;
    }
    // The key was kept at its full 7 bytes; had it been cut at the zero byte, this read would find
    // it.
    EXPECT_EQ(store.Read("nul").kind, Kind::Missing);
}

TEST_P(PrefStoreTest, OverwritingReplacesValueAndKindAndDeletingForgets) {
    store.OpenInMemory();
    ASSERT_TRUE(store.WriteInt("k", 1, error));
    // A key has one value of one kind, so the string takes the integer's place, and the next write
    // turns it back.
    ASSERT_TRUE(store.WriteString("k", "one", error));
    EXPECT_EQ(store.Read("k").kind, Kind::String);
    ASSERT_TRUE(store.WriteInt("k", 2, error));
    EXPECT_EQ(store.Read("k").integer, 2);
    ASSERT_TRUE(store.WriteInt("other", 3, error));
    ASSERT_TRUE(store.Delete("k", error));
    EXPECT_EQ(store.Read("k").kind, Kind::Missing);
    // Delete must touch its own key alone; "other" goes only with DeleteAll.
    EXPECT_EQ(store.Read("other").integer, 3);
    ASSERT_TRUE(store.DeleteAll(error));
    EXPECT_EQ(store.Read("other").kind, Kind::Missing);
}

TEST_P(PrefStoreTest, AnEmptyViewThatPointsNowhereIsTheEmptyKeyOrString) {
    store.OpenInMemory();
    // A default string_view has a null data pointer, which SQLite binds as NULL rather than as
    // empty text. The store has to tell the two apart for this to read back as an empty string.
    ASSERT_TRUE(store.WriteString("Empty", std::string_view(), error)) << error;
    ASSERT_TRUE(store.WriteInt(std::string_view(), 4, error)) << error;
    const PrefStore::Entry text = store.Read("Empty");
    EXPECT_EQ(text.kind, Kind::String);
    EXPECT_EQ(text.text, "");
    EXPECT_EQ(store.Read("").integer, 4);
    // A null view and a literal "" must lead to the same row.
    EXPECT_EQ(store.Read(std::string_view()).integer, 4);
}

TEST_P(PrefStoreTest, ValuesTheGameNeverWritesReadAsOtherNotAsGarbage) {
    ASSERT_TRUE(OpenFile());
    store.Close();
    // 4294967296 is 2 to the power 32, so cutting it to 32 bits would give a believable 0. It has
    // to be reported as a foreign value instead.
    RunSql(path, "INSERT INTO prefs VALUES ('real', 2.5), ('big', 4294967296), ('blob', x'00ff')");
    ASSERT_TRUE(OpenFile());
    for (const char* key : {"real", "big", "blob"}) EXPECT_EQ(store.Read(key).kind, Kind::Other) << key;
}

TEST_P(PrefStoreTest, AValueTheGameNeverWritesIsSaidAsItIsAndNeverWrittenOver) {
    ASSERT_TRUE(OpenFile());
    store.Close();
    RunSql(path, "INSERT INTO prefs VALUES ('real', 2.5), ('big', 4294967296), ('blob', x'00ff')");
    ASSERT_TRUE(OpenFile());
    const struct {
        const char* key;
        const char* said;
    } cases[] = {
        {"big", "the integer 4294967296 (outside 32 bits)"},
        {"real", "the real number 2.5"},
        {"blob", "a blob of 2 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // For an entry of kind Other, text holds a description of the value, and the errors below
        // repeat the same words.
        EXPECT_EQ(store.Read(c.key).text, c.said);
        int32_t stored = 0;
        EXPECT_FALSE(store.AddInt(c.key, 100, 0, stored, error));
        EXPECT_NE(error.find(std::string("holds ") + c.said + ", which the game never writes"), std::string::npos)
            << error;
        // A string may be replaced by an integer and the reverse, but a value of kind Other blocks
        // both writes and stays as it was.
        EXPECT_FALSE(store.WriteInt(c.key, 5, error));
        EXPECT_FALSE(store.WriteString(c.key, "x", error));
        EXPECT_EQ(store.Read(c.key).text, c.said);
    }
}

TEST_P(PrefStoreTest, AGroupWithAFailedWriteKeepsNoneOfItsWrites) {
    ASSERT_TRUE(OpenFile());
    ASSERT_TRUE(store.WriteInt("Gold", 1500, error));
    store.Close();
    // Planting a value the store refuses to overwrite gives the group a write that is certain to
    // fail.
    RunSql(path, "INSERT INTO prefs VALUES ('big', 4294967296)");
    ASSERT_TRUE(OpenFile());
    ASSERT_TRUE(store.BeginGroup(error));
    EXPECT_TRUE(store.WriteString("SaveSelectorData", "unlocked", error));
    EXPECT_FALSE(store.WriteInt("big", 500, error));  // fails: the purchase must not half-happen
    // Writes after the failed one still report success; the loss of the whole group shows only in
    // the result of EndGroup, so callers must check it.
    EXPECT_TRUE(store.WriteInt("Gold", 500, error));
    EXPECT_FALSE(store.EndGroup(error));
    EXPECT_EQ(store.Read("Gold").integer, 1500);
    EXPECT_EQ(store.Read("SaveSelectorData").kind, Kind::Missing);
    // The next group starts clean.
    ASSERT_TRUE(store.BeginGroup(error));
    // The failure belongs to the group that ended; if it were carried over, this group would be
    // dropped as well.
    EXPECT_TRUE(store.WriteInt("Gold", 700, error));
    EXPECT_TRUE(store.EndGroup(error)) << error;
    EXPECT_EQ(store.Read("Gold").integer, 700);
}

// Whatever lies at the store's path that is not a readable store is kept, byte for
// byte, under a new name; a fresh store takes its place.
TEST_P(PrefStoreTest, AFileThatIsNoReadableStoreIsKeptAsideAndAFreshStoreStarts) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    // The damaged file has the right 16-byte SQLite header followed by 4080 bytes of filler, 4096
    // in all, so looking at the header is not enough. The foreign one is a sound database whose
    // prefs table has other columns.
    const std::vector<Case> cases{
        {"text", [](const std::string& p) { WriteFile(p, "Gold=250\nthis is not a database\n"); }},
        {"damaged database",
         [](const std::string& p) { WriteFile(p, std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a')); }},
        {"foreign schema", [](const std::string& p) { RunSql(p, "CREATE TABLE prefs (name TEXT, amount INT)"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for each case leaves just one file set aside to be found in it.
        StoreFolder own;
        const std::string file = own.File("prefs.sqlite3");
        c.make(file);
        const std::string before = ReadFile(file);
        // Open succeeds here, and the notice alone tells that an old file was moved away.
        ASSERT_TRUE(store.Open(file, notice, error)) << error;
        EXPECT_NE(notice.find("not a readable store"), std::string::npos) << notice;
        const auto files = own.Files();
        auto aside = std::find_if(files.begin(), files.end(),
                                  [](const std::string& f) { return f.starts_with("prefs.sqlite3.corrupt-"); });
        ASSERT_NE(aside, files.end());
        EXPECT_NE(notice.find(*aside), std::string::npos);
        EXPECT_EQ(ReadFile(own.File(*aside)), before);
        ASSERT_TRUE(store.WriteInt("Gold", 5, error)) << error;
        EXPECT_EQ(store.Read("Gold").integer, 5);
        // The store outlives this round's folder, so it has to let go of the file before the
        // folder is destroyed.
        store.Close();
    }
}

TEST_P(PrefStoreTest, AStoreThatCannotBeOpenedFailsWithoutTouchingAnything) {
    WriteFile(folder.File("file"), "x");
    // A regular file stands where the path needs a directory, so nothing can be created there.
    EXPECT_FALSE(store.Open(folder.File("file") + "/prefs.sqlite3", notice, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(store.IsOpen());
    // A store that failed to open refuses writes and reads every key asked for as missing.
    EXPECT_FALSE(store.WriteInt("Gold", 1, error));
    EXPECT_EQ(store.Read("Gold").kind, Kind::Missing);
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"file"});
}

TEST_P(PrefStoreTest, AGroupOfWritesReachesOtherReadersWholeWhenItsOutermostLevelEnds) {
    ASSERT_TRUE(OpenFile()) << error;
    PrefStore other{GetParam()};
    ASSERT_TRUE(other.Open(path, notice, error)) << error;
    auto othersSee = [&](const char* key) { return other.Read(key).kind != Kind::Missing; };
    ASSERT_TRUE(store.BeginGroup(error)) << error;
    ASSERT_TRUE(store.WriteInt("Gold", 350, error)) << error;
    ASSERT_TRUE(store.BeginGroup(error)) << error;  // a step of the event that groups its own writes
    ASSERT_TRUE(store.WriteInt("UnlockedMissions", 3, error)) << error;
    // Ending the inner level commits nothing: the other store must still miss all three keys until
    // the outer level ends.
    ASSERT_TRUE(store.EndGroup(error)) << error;
    int32_t gold = 0;
    // The sum starts from the group's own uncommitted 350, giving 400, and not from the default 0.
    ASSERT_TRUE(store.AddInt("Gold", 50, 0, gold, error)) << error;
    ASSERT_TRUE(store.WriteString("SaveSelectorData", "<SelectorSave />", error)) << error;
    EXPECT_EQ(gold, 400);
    EXPECT_EQ(store.Read("UnlockedMissions").integer, 3) << "the group's own reads see its writes";
    for (const char* key : {"Gold", "UnlockedMissions", "SaveSelectorData"}) EXPECT_FALSE(othersSee(key)) << key;
    ASSERT_TRUE(store.EndGroup(error)) << error;
    EXPECT_FALSE(store.InGroup());
    EXPECT_EQ(other.Read("Gold").integer, 400);
    for (const char* key : {"UnlockedMissions", "SaveSelectorData"}) EXPECT_TRUE(othersSee(key)) << key;
    // Begin and end calls must pair up; one end too many is an error.
    EXPECT_FALSE(store.EndGroup(error)) << "no group is open";
}

TEST_P(PrefStoreTest, AGroupCutShortByClosingTheStoreKeepsNoneOfItsWrites) {
    ASSERT_TRUE(OpenFile()) << error;
    ASSERT_TRUE(store.WriteInt("Gold", 100, error)) << error;
    ASSERT_TRUE(store.BeginGroup(error)) << error;
    ASSERT_TRUE(store.WriteInt("Gold", 200, error)) << error;
    ASSERT_TRUE(store.WriteInt("UnlockedMissions", 1, error)) << error;
    // Closing drops the open group, so Gold goes back to the 100 written before it began.
    store.Close();
    ASSERT_TRUE(OpenFile()) << error;
    // The nesting must be forgotten as well, or the single write below would wait for an end that
    // never comes.
    EXPECT_FALSE(store.InGroup());
    EXPECT_EQ(store.Read("Gold").integer, 100);
    EXPECT_EQ(store.Read("UnlockedMissions").kind, Kind::Missing);
    ASSERT_TRUE(store.WriteInt("Gold", 300, error)) << "single writes go on as before";
}

// Each test runs once per journal mode, and the last argument puts Wal or Rollback into its name,
// so a failure shows which mode it came from.
INSTANTIATE_TEST_SUITE_P(Journals, PrefStoreTest,
                         ::testing::Values(PrefStore::Journal::Wal, PrefStore::Journal::Rollback),
                         [](const auto& info) { return info.param == PrefStore::Journal::Wal ? "Wal" : "Rollback"; });
