#pragma once
#include "PrefStore.h"

#include <cstdint>
#include <string>
#include <string_view>

class Engine;

// The game's persistent key-value store: string keys with 32-bit integer or string
// values, kept in "prefs.sqlite3" in the profile folder. Reads take the default to
// return when the key holds nothing of the asked type. Every write is durable when it
// returns, except inside a `Group`; a write that fails is logged and returns false
// (the old value stays), and the profile counts as read-only from then on
// (`Profile::ReadOnlyReason`) so the run can say its progress was not kept.
// Each engine has its own store, in its own profile folder: every call names the
// engine (a component passes `engine()`). The store follows the profile: it reopens
// when the folder changes and when the profile is reset. Main thread only.
class PlayerPrefs {
public:
    // The writes of one game event (a purchase, a mission's end) made as one: while a
    // group lives they are visible to reads but not yet on disk; all of them are
    // durable when the outermost group ends, none if the game dies before. A group
    // holds the store's write lock, so it must end in the frame it began in (never
    // across a wait). Groups nest; only the outermost commits.
    //   { PlayerPrefs::Group group(engine); PlayerPrefs::SetString(engine, ...); ... }
    // A write inside a group that fails undoes the whole group: one game event is
    // kept whole or not at all.
    class Group {
    public:
        explicit Group(Engine& engine);
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
        // Ends the group now (the destructor then does nothing); true when its writes
        // are kept (durable, or in the read-only copy).
        bool Commit();

    private:
        Engine& engine;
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
    // Opens the engine's store now (it opens on first use otherwise) and says how.
    static Status Open(Engine& engine);

    // `value` held within the store's 32-bit range: gold and counters stop at the
    // limits instead of wrapping round.
    static constexpr int32_t Held(int64_t value) {
        return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value);
    }

    static int32_t GetInt(Engine& engine, std::string_view key, int32_t defaultValue = 0);
    static bool SetInt(Engine& engine, std::string_view key, int32_t value);
    // Adds `delta` to the integer stored now (its default when there is none) and
    // stores the sum, held within the 32-bit range so that a balance near the limit
    // never wraps round. One statement: another process adding at the same moment
    // loses nothing. Returns the value stored (what is read when the write failed).
    static int32_t AddInt(Engine& engine, std::string_view key, int32_t delta, int32_t defaultValue = 0);
    static std::string GetString(Engine& engine, std::string_view key, std::string_view defaultValue = "");
    static bool SetString(Engine& engine, std::string_view key, std::string_view value);
    static bool HasKey(Engine& engine, std::string_view key);
    static bool DeleteKey(Engine& engine, std::string_view key);
    static bool DeleteAll(Engine& engine);

    // What the key holds, as it is, without defaults or warnings (tools, scenarios).
    static PrefStore::Entry Lookup(Engine& engine, std::string_view key);

    // Tests: a fresh store in memory, kept until `UseProfileStore` (a profile reset empties it).
    static void UseMemoryStore(Engine& engine);
    // The store file in the profile folder (the default).
    static void UseProfileStore(Engine& engine);
    // The file in use; empty for a store in memory.
    static std::string StorePath(Engine& engine);

    static constexpr const char* fileName = "prefs.sqlite3";
};
