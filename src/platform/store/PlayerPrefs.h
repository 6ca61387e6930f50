#pragma once
#include "PrefStore.h"

#include <cstdint>
#include <string>
#include <string_view>

// The game's persistent key-value store: string keys with 32-bit integer or string
// values, kept in "prefs.sqlite3" in the profile folder. Reads take the default to
// return when the key holds nothing of the asked type. Every write is durable when it
// returns, except inside a `Group`; a write that fails is logged and returns false
// (the old value stays), and the profile counts as read-only from then on
// (`Profile::ReadOnlyReason`) so the run can say its progress was not kept.
// The store follows the profile: it reopens when the folder changes and when the
// profile is reset. Main thread only.
class PlayerPrefs {
public:
    // The writes of one game event (a purchase, a mission's end) made as one: while a
    // group lives they are visible to reads but not yet on disk; all of them are
    // durable when the outermost group ends, none if the game dies before. A group
    // holds the store's write lock, so it must end in the frame it began in (never
    // across a wait). Groups nest; only the outermost commits.
    //   { PlayerPrefs::Group group; PlayerPrefs::SetString(...); PlayerPrefs::SetInt(...); }
    // A write inside a group that fails undoes the whole group: one game event is
    // kept whole or not at all.
    class Group {
    public:
        Group();
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
        // Ends the group now (the destructor then does nothing); true when its writes
        // are kept (durable, or in the read-only copy).
        bool Commit();

    private:
        bool ended = false;
        bool kept = false;
    };

    // How the profile's store could be opened. Writable: as usual. ReadOnly: the file
    // can be read but not written (a read-only file or folder, a full disk, a failed
    // write, another copy of the game holding the profile): what it holds is shown,
    // writes go to a copy in memory and the file is never touched. Unreadable: the
    // file cannot be read as a store at all (a folder in its place, a read-only folder
    // holding a damaged file): the game must not play on it as if it were fresh.
    enum class Access {
        Writable,
        ReadOnly,
        Unreadable
    };
    struct Status {
        Access access = Access::Writable;
        std::string reason;  // why it is not writable
    };
    // Opens the store now (it opens on first use otherwise) and says how.
    static Status Open();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static bool SetInt(std::string_view key, int32_t value);
    // Adds `delta` to the integer stored now (its default when there is none) and
    // stores the sum, held within the 32-bit range so that a balance near the limit
    // never wraps round. One statement: another process adding at the same moment
    // loses nothing. Returns the value stored (what is read when the write failed).
    static int32_t AddInt(std::string_view key, int32_t delta, int32_t defaultValue = 0);
    // `value` held within the store's 32-bit range: gold and counters stop at the
    // limits instead of wrapping round.
    static constexpr int32_t Held(int64_t value) {
        return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();

    // What the key holds, as it is, without defaults or warnings (tools, scenarios).
    static PrefStore::Entry Lookup(std::string_view key);

    // Tests: a fresh store in memory, kept until `UseProfileStore` (a profile reset empties it).
    static void UseMemoryStore();
    // The store file in the profile folder (the default).
    static void UseProfileStore();
    // The file in use; empty for a store in memory.
    static std::string StorePath();

    static constexpr const char* fileName = "prefs.sqlite3";
};
