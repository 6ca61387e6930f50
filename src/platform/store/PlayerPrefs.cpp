/*
 * Keeps one process-wide preference store and puts typed reads, writes and grouped writes on top
 * of it. Nearly every call goes through Store(), which hooks up the profile callbacks once and
 * opens the file or memory store when none is open. Profile changes merely close the file store,
 * and the next call reopens it at the path then current. Failures are logged here, and callers get
 * a default or false.
 */
#include "PlayerPrefs.h"

#include "PrefStore.h"
#include "engine/DevLog.h"
#include "engine/Profile.h"

#include <cstdint>

namespace {
struct Backend {
    PrefStore store;
    bool memoryMode = false;
    bool listening = false;
};

// A function-local static, so the backend exists whenever it is first needed, even during static
// initialization.
Backend& State() {
    static Backend backend;
    return backend;
}

void OpenFile(Backend& b) {
    const std::string path = Profile::Folder() + "/" + PlayerPrefs::fileName;
    std::string notice, error;
    if (b.store.Open(path, notice, error)) {
        // A notice can come with a successful open, so it is logged as a warning and the file is
        // still used.
        if (!notice.empty()) DevLog::Warn("Store: " + notice);
        return;
    }
    // Playing on without the file beats refusing to play; the player is told.
    DevLog::Error("Store: " + error + "; this session's progress will not be kept");
    // memoryMode stays false, so this fallback is treated as a file store: a folder change closes
    // it and the next access tries the file again.
    b.store.OpenInMemory();
}

// The store file, SQLite's journal files beside it, and copies set aside as unreadable.
const bool storeFilesOwned = [] {
    const std::string name = PlayerPrefs::fileName;
    Profile::OwnFiles({name, name + "-wal", name + "-shm", name + "-journal", name + ".corrupt-*"});
    return true;
}();

void Listen(Backend& b) {
    // Store() calls this on every access; the flag keeps the callbacks from being added twice.
    if (b.listening) return;
    b.listening = true;
    Profile::OnFolderChanged([] {
        // A memory store does not depend on the folder, so it stays open with its contents.
        if (!State().memoryMode) State().store.Close();
    });
    // The two modes act on opposite calls: a file store is closed when `closing` is true, a memory
    // store is emptied when it is false.
    Profile::OnReset([](bool closing) {
        Backend& s = State();
        std::string error;
        if (s.memoryMode && !closing) s.store.DeleteAll(error);
        if (!s.memoryMode && closing) s.store.Close();
    });
}

// The open store; files open lazily so a `--profile` given later still counts.
PrefStore& Store() {
    Backend& b = State();
    Listen(b);
    if (!b.store.IsOpen()) {
        if (b.memoryMode) {
            b.store.OpenInMemory();
        } else {
            OpenFile(b);
        }
    }
    return b.store;
}

// Passes `ok` through, so a caller can log and return the outcome in one expression.
bool Report(bool ok, std::string_view what, std::string_view key, const std::string& error) {
    if (!ok) DevLog::Error("Store: could not {} \"{}\": {}", what, key, error);
    return ok;
}

// Does not tell integers apart; GetString names that kind itself before calling this.
const char* KindName(PrefStore::Entry::Kind kind) {
    return kind == PrefStore::Entry::Kind::String ? "a string" : "a value of another type";
}
}  // namespace

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    const PrefStore::Entry entry = Store().Read(key);
    if (entry.kind == PrefStore::Entry::Kind::Int) return entry.integer;
    // A missing key gives the default silently, while a value of the wrong type gives it with a
    // warning. The stored value is left alone.
    if (entry.kind != PrefStore::Entry::Kind::Missing) {
        DevLog::Warn("Store: \"{}\" holds {}, not an integer; reading {}", key, KindName(entry.kind), defaultValue);
    }
    return defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    PrefStore::Entry entry = Store().Read(key);
    // The move is needed to avoid a copy, since a member of a local is not moved on return by
    // itself.
    if (entry.kind == PrefStore::Entry::Kind::String) return std::move(entry.text);
    if (entry.kind != PrefStore::Entry::Kind::Missing) {
        DevLog::Warn("Store: \"{}\" holds {}, not a string; reading the default", key,
                     entry.kind == PrefStore::Entry::Kind::Int ? "an integer" : KindName(entry.kind));
    }
    return std::string(defaultValue);
}

bool PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    std::string error;
    return Report(Store().WriteInt(key, value, error), "save", key, error);
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    std::string error;
    return Report(Store().WriteString(key, value, error), "save", key, error);
}

// True for a value of any type, so GetInt may still return its default for a key that exists.
bool PlayerPrefs::HasKey(std::string_view key) { return Store().Read(key).kind != PrefStore::Entry::Kind::Missing; }

bool PlayerPrefs::DeleteKey(std::string_view key) {
    std::string error;
    return Report(Store().Delete(key, error), "delete", key, error);
}

bool PlayerPrefs::DeleteAll() {
    std::string error;
    return Report(Store().DeleteAll(error), "delete", "every key", error);
}

void PlayerPrefs::UseMemoryStore() {
    Backend& b = State();
    // The mode is set along with the open, because Store() and the profile callbacks go by it and
    // not by what is open.
    b.memoryMode = true;
    b.store.OpenInMemory();
}

void PlayerPrefs::UseProfileStore() {
    Backend& b = State();
    b.memoryMode = false;
    // Nothing is opened here; the next access opens the file.
    b.store.Close();
}

PrefStore::Entry PlayerPrefs::Lookup(std::string_view key) { return Store().Read(key); }

// Asking for the path opens the store if it is closed.
std::string PlayerPrefs::StorePath() { return Store().Path(); }

int32_t PlayerPrefs::AddInt(std::string_view key, int32_t delta, int32_t defaultValue) {
    int32_t stored = 0;
    std::string error;
    if (Report(Store().AddInt(key, delta, defaultValue, stored, error), "add to", key, error)) return stored;
    // After a failed add the caller gets what the key reads as now, not the sum it asked for.
    return GetInt(key, defaultValue);
}

PlayerPrefs::Group::Group() {
    std::string error;
    // Store() opens the store first if needed, so the group has one to begin in.
    if (!Store().BeginGroup(error)) DevLog::Error("Store: cannot group writes ({}); each is saved on its own", error);
}

PlayerPrefs::Group::~Group() {
    // Taken from State(), not Store(), which would reopen a closed store and hide that the group
    // was lost.
    PrefStore& store = State().store;
    std::string error;
    // A store closed meanwhile (the profile changed) rolled the group back already.
    if (!store.InGroup()) {
        DevLog::Error("Store: the store closed inside a group of writes; none of them were kept");
    } else if (!store.EndGroup(error)) {
        DevLog::Error("Store: could not save a group of writes: {}; none of them were kept", error);
    }
}
