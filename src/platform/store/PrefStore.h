#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// A key-value store of 32-bit integers and strings in one SQLite database file (or
// in memory). Every write is durable when it returns: each is its own transaction,
// committed with a full sync; inside a group the writes are one transaction, all
// durable when the group ends and none kept when the process dies before.
// Keys and values go through parameter binding only.
// Not thread-safe: the game calls it from the main thread.
class PrefStore {
public:
    // How commits reach the disk; both sync fully. Wal appends to a write-ahead log
    // (one sync a commit), Rollback rewrites the database beside a journal.
    enum class Journal {
        Wal,
        Rollback
    };

    // What a key holds. `Other` marks a value of a type the game never writes
    // (a real number, a blob, an integer past 32 bits), as found in a hand-edited file;
    // `text` then says what it is ("the integer 4294967296"). Such a value is never
    // written over: writes to its key fail and leave it as it is.
    struct Entry {
        enum class Kind {
            Missing,
            Int,
            String,
            Other
        };
        Kind kind = Kind::Missing;
        int32_t integer = 0;
        std::string text;
    };

    explicit PrefStore(Journal journal = Journal::Wal) : journal(journal) {}
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // Opens (creating when missing) the database at `path`. A file that is not a
    // readable store is renamed aside to "<path>.corrupt-<YYYYmmdd-HHMMSS>" and a fresh
    // store is started; `notice` then says so. False with `error` when no store could be
    // opened at all (nothing is renamed or overwritten then).
    bool Open(const std::string& path, std::string& notice, std::string& error);
    // A read-only view of the store at `path`: its content copied into memory, where
    // later writes go (and are gone when closed); the file itself is never written,
    // not even its journal. A missing file gives an empty view. False with `error`
    // when the file cannot be read as a store (nothing is renamed then either).
    bool OpenCopy(const std::string& path, std::string& error);
    // A store that lives in memory and is gone when closed.
    void OpenInMemory();
    void Close();
    bool IsOpen() const { return db != nullptr; }
    bool InMemory() const { return IsOpen() && (filePath.empty() || copy); }
    // Open as a copy of its file (`OpenCopy`).
    bool IsCopy() const { return IsOpen() && copy; }
    const std::string& Path() const { return filePath; }

    Entry Read(std::string_view key) const;
    // False with `error` when the value could not be stored; the store is unchanged then.
    bool WriteInt(std::string_view key, int32_t value, std::string& error);
    bool WriteString(std::string_view key, std::string_view value, std::string& error);
    // Adds `delta` to the integer stored under `key` (to `defaultValue` when the key
    // holds no 32-bit integer) in one statement, so that another process adding at the
    // same moment loses nothing; the sum is held within the 32-bit range. `stored` is
    // the value stored. False with `error` when nothing could be stored.
    bool AddInt(std::string_view key, int32_t delta, int32_t defaultValue, int32_t& stored, std::string& error);
    bool Delete(std::string_view key, std::string& error);
    bool DeleteAll(std::string& error);

    // Writes from here to the matching `EndGroup` are one transaction. Groups nest:
    // the outermost one commits. Beginning takes the file's write lock, so another
    // process writes only between groups. False with `error` when no transaction
    // could begin: the writes are then durable one by one, as outside a group.
    bool BeginGroup(std::string& error);
    // Commits at the end of the outermost group (one full sync). False with `error`
    // when the commit failed or a write inside the group failed: then none of the
    // group's writes are kept (all of one game event, or nothing).
    bool EndGroup(std::string& error);
    bool InGroup() const { return groupDepth > 0; }

private:
    enum class OpenOutcome {
        Ready,
        NotAStore,
        Failed
    };
    OpenOutcome TryOpen(const std::string& path, std::string& error);
    // Sets up and checks the connection in `db`; SQLITE_OK when it is ready.
    int SetUp(std::string& error);
    bool Failed(std::string& error, const std::string& what);
    // SQLITE_OK when the open file is a sound store of ours or empty.
    int Inspect();
    bool Prepare(std::string& error);
    bool Step(sqlite3_stmt* statement, std::string& error);
    static bool SetAside(const std::string& path, std::string& asideName, std::string& error);

    Journal journal;
    sqlite3* db = nullptr;
    std::string filePath;
    sqlite3_stmt* readStatement = nullptr;
    sqlite3_stmt* writeStatement = nullptr;
    sqlite3_stmt* addStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
    sqlite3_stmt* deleteAllStatement = nullptr;
    int groupDepth = 0;
    bool groupFailed = false;
    bool copy = false;
};
