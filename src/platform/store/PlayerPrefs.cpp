#include "PlayerPrefs.h"

#include "PrefStore.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Profile.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <utility>

namespace {
// Less than this free on the profile's disk, and a write would fail half-way.
constexpr uint64_t minFreeBytes = uint64_t{1} << 20;

// One engine's store: an engine service, made on the first call for that engine.
struct Backend {
    explicit Backend(Engine& engine) : engine(engine) {
        Profile::OnFolderChanged(engine, [this] {
            if (!memoryMode) store.Close();
        });
        Profile::OnReset(engine, [this](bool closing) {
            std::string error;
            // A store in memory (a test's, or a read-only profile's copy) is emptied where it is.
            const bool inMemory = memoryMode || store.IsCopy();
            if (inMemory && !closing) store.DeleteAll(error);
            if (!inMemory && closing) store.Close();
        });
    }
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    Engine& engine;
    PrefStore store;
    bool memoryMode = false;
    std::string unreadable;  // why the file could not be read at all
};

Backend& State(Engine& engine) { return engine.Service<Backend>(); }

// Why the game cannot write in the folder where the store lives; empty when it can.
// Checked before opening: SQLite opens a file it may not write read-only without a word.
std::string CannotWrite(const std::string& folder, const std::string& path) {
    std::error_code ec;
    if (::access(folder.c_str(), W_OK) != 0) return "the profile folder " + folder + " cannot be written";
    if (std::filesystem::exists(path, ec) && ::access(path.c_str(), W_OK) != 0) return path + " cannot be written";
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) == 0 && static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize < minFreeBytes) {
        return "the disk of " + folder + " is full";
    }
    return {};
}

void OpenFile(Backend& b) {
    const std::string folder = Profile::Folder(b.engine);
    const std::string path = folder + "/" + PlayerPrefs::fileName;
    std::string reason = Profile::Writable(b.engine) ? CannotWrite(folder, path) : Profile::ReadOnlyReason(b.engine);
    std::string notice, error;
    b.unreadable.clear();
    if (reason.empty()) {
        if (b.store.Open(path, notice, error)) {
            if (!notice.empty()) DevLog::Warn("Store: " + notice);
            return;
        }
        reason = error;
    }
    // What is stored is shown as it is, and nothing is written over it.
    std::string copyError;
    if (b.store.OpenCopy(path, copyError)) {
        Profile::SetReadOnly(b.engine, reason);
        DevLog::Warn("Store: {}; the profile is open read-only: nothing new will be kept", reason);
        return;
    }
    // Never shown as a fresh profile: the game refuses to play on it.
    b.unreadable = reason == copyError ? reason : reason + "; " + copyError;
    Profile::SetReadOnly(b.engine, b.unreadable);
    DevLog::Error("Store: {}; this session's progress will not be kept", b.unreadable);
    b.store.OpenInMemory();
}

// The store file, SQLite's journal files beside it, and copies set aside as unreadable.
const bool storeFilesOwned = [] {
    const std::string name = PlayerPrefs::fileName;
    Profile::OwnFiles({name, name + "-wal", name + "-shm", name + "-journal", name + ".corrupt-*"});
    return true;
}();

// The open store; files open lazily so a `--profile` given later still counts.
PrefStore& Store(Engine& engine) {
    Backend& b = State(engine);
    if (!b.store.IsOpen()) {
        if (b.memoryMode) {
            b.store.OpenInMemory();
        } else {
            OpenFile(b);
        }
    }
    return b.store;
}

bool Report(Engine& engine, bool ok, std::string_view what, std::string_view key, const std::string& error) {
    if (ok) return true;
    DevLog::Error("Store: could not {} \"{}\": {}", what, key, error);
    // Progress that is not kept is never passed off as kept: the run says so.
    if (!State(engine).memoryMode) {
        Profile::SetReadOnly(engine, fmt::format("could not {} \"{}\": {}", what, key, error));
    }
    return false;
}

std::string Describe(const PrefStore::Entry& entry) {
    switch (entry.kind) {
        case PrefStore::Entry::Kind::Int:
            return "an integer";
        case PrefStore::Entry::Kind::String:
            return "a string";
        default:
            return entry.text;
    }
}
}  // namespace

int32_t PlayerPrefs::GetInt(Engine& engine, std::string_view key, int32_t defaultValue) {
    const PrefStore::Entry entry = Store(engine).Read(key);
    if (entry.kind == PrefStore::Entry::Kind::Int) return entry.integer;
    if (entry.kind != PrefStore::Entry::Kind::Missing) {
        DevLog::Warn("Store: \"{}\" holds {}, not an integer; reading {}{}", key, Describe(entry), defaultValue,
                     entry.kind == PrefStore::Entry::Kind::Other ? " and leaving the stored value as it is" : "");
    }
    return defaultValue;
}

std::string PlayerPrefs::GetString(Engine& engine, std::string_view key, std::string_view defaultValue) {
    PrefStore::Entry entry = Store(engine).Read(key);
    if (entry.kind == PrefStore::Entry::Kind::String) return std::move(entry.text);
    if (entry.kind != PrefStore::Entry::Kind::Missing) {
        DevLog::Warn("Store: \"{}\" holds {}, not a string; reading the default", key, Describe(entry));
    }
    return std::string(defaultValue);
}

bool PlayerPrefs::SetInt(Engine& engine, std::string_view key, int32_t value) {
    std::string error;
    return Report(engine, Store(engine).WriteInt(key, value, error), "save", key, error);
}

bool PlayerPrefs::SetString(Engine& engine, std::string_view key, std::string_view value) {
    std::string error;
    return Report(engine, Store(engine).WriteString(key, value, error), "save", key, error);
}

bool PlayerPrefs::HasKey(Engine& engine, std::string_view key) {
    return Store(engine).Read(key).kind != PrefStore::Entry::Kind::Missing;
}

bool PlayerPrefs::DeleteKey(Engine& engine, std::string_view key) {
    std::string error;
    return Report(engine, Store(engine).Delete(key, error), "delete", key, error);
}

bool PlayerPrefs::DeleteAll(Engine& engine) {
    std::string error;
    return Report(engine, Store(engine).DeleteAll(error), "delete", "every key", error);
}

void PlayerPrefs::UseMemoryStore(Engine& engine) {
    Backend& b = State(engine);
    b.memoryMode = true;
    b.store.OpenInMemory();
}

void PlayerPrefs::UseProfileStore(Engine& engine) {
    Backend& b = State(engine);
    b.memoryMode = false;
    b.store.Close();
}

PrefStore::Entry PlayerPrefs::Lookup(Engine& engine, std::string_view key) { return Store(engine).Read(key); }

std::string PlayerPrefs::StorePath(Engine& engine) { return Store(engine).Path(); }

int32_t PlayerPrefs::AddInt(Engine& engine, std::string_view key, int32_t delta, int32_t defaultValue) {
    int32_t stored = 0;
    std::string error;
    if (Report(engine, Store(engine).AddInt(key, delta, defaultValue, stored, error), "add to", key, error))
        return stored;
    return GetInt(engine, key, defaultValue);
}

PlayerPrefs::Group::Group(Engine& engine) : engine(engine) {
    std::string error;
    if (!Store(engine).BeginGroup(error))
        DevLog::Error("Store: cannot group writes ({}); each is saved on its own", error);
}

PlayerPrefs::Group::~Group() { Commit(); }

bool PlayerPrefs::Group::Commit() {
    if (std::exchange(ended, true)) return kept;
    PrefStore& store = State(engine).store;
    std::string error;
    // A store closed meanwhile (the profile changed) rolled the group back already.
    if (!store.InGroup()) {
        DevLog::Error("Store: the store closed inside a group of writes; none of them were kept");
        return kept = false;
    }
    kept = store.EndGroup(error);
    if (!kept) Report(engine, false, "save", "a group of writes", error + "; none of them were kept");
    return kept;
}

PlayerPrefs::Status PlayerPrefs::Open(Engine& engine) {
    PrefStore& store = Store(engine);
    const Backend& b = State(engine);
    if (!b.unreadable.empty()) return {Access::Unreadable, b.unreadable};
    if (store.IsCopy() || !Profile::Writable(engine)) return {Access::ReadOnly, Profile::ReadOnlyReason(engine)};
    return {Access::Writable, {}};
}
