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
// (the old value stays).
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
    class Group {
    public:
        explicit Group(Engine& engine);
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        Engine& engine;
    };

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
