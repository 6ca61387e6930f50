#include "PlayerPrefs.h"

#include "PrefStore.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Profile.h"

#include <cstdint>

namespace {
// One engine's store: an engine service, made on the first call for that engine.
struct Backend {
    explicit Backend(Engine& engine) : engine(engine) {
        Profile::OnFolderChanged(engine, [this] {
            if (!memoryMode) store.Close();
        });
        Profile::OnReset(engine, [this](bool closing) {
            std::string error;
            if (memoryMode && !closing) store.DeleteAll(error);
            if (!memoryMode && closing) store.Close();
        });
    }
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    Engine& engine;
    PrefStore store;
    bool memoryMode = false;
};

Backend& State(Engine& engine) { return engine.Service<Backend>(); }

void OpenFile(Backend& b) {
    const std::string path = Profile::Folder(b.engine) + "/" + PlayerPrefs::fileName;
    std::string notice, error;
    if (b.store.Open(path, notice, error)) {
        if (!notice.empty()) DevLog::Warn("Store: " + notice);
        return;
    }
    // Playing on without the file beats refusing to play; the player is told.
    DevLog::Error("Store: " + error + "; this session's progress will not be kept");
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

bool Report(bool ok, std::string_view what, std::string_view key, const std::string& error) {
    if (!ok) DevLog::Error("Store: could not {} \"{}\": {}", what, key, error);
    return ok;
}

const char* KindName(PrefStore::Entry::Kind kind) {
    return kind == PrefStore::Entry::Kind::String ? "a string" : "a value of another type";
}
}  // namespace

int32_t PlayerPrefs::GetInt(Engine& engine, std::string_view key, int32_t defaultValue) {
    const PrefStore::Entry entry = Store(engine).Read(key);
    if (entry.kind == PrefStore::Entry::Kind::Int) return entry.integer;
    if (entry.kind != PrefStore::Entry::Kind::Missing) {
        DevLog::Warn("Store: \"{}\" holds {}, not an integer; reading {}", key, KindName(entry.kind), defaultValue);
    }
    return defaultValue;
}

std::string PlayerPrefs::GetString(Engine& engine, std::string_view key, std::string_view defaultValue) {
    PrefStore::Entry entry = Store(engine).Read(key);
    if (entry.kind == PrefStore::Entry::Kind::String) return std::move(entry.text);
    if (entry.kind != PrefStore::Entry::Kind::Missing) {
        DevLog::Warn("Store: \"{}\" holds {}, not a string; reading the default", key,
                     entry.kind == PrefStore::Entry::Kind::Int ? "an integer" : KindName(entry.kind));
    }
    return std::string(defaultValue);
}

bool PlayerPrefs::SetInt(Engine& engine, std::string_view key, int32_t value) {
    std::string error;
    return Report(Store(engine).WriteInt(key, value, error), "save", key, error);
}

bool PlayerPrefs::SetString(Engine& engine, std::string_view key, std::string_view value) {
    std::string error;
    return Report(Store(engine).WriteString(key, value, error), "save", key, error);
}

bool PlayerPrefs::HasKey(Engine& engine, std::string_view key) {
    return Store(engine).Read(key).kind != PrefStore::Entry::Kind::Missing;
}

bool PlayerPrefs::DeleteKey(Engine& engine, std::string_view key) {
    std::string error;
    return Report(Store(engine).Delete(key, error), "delete", key, error);
}

bool PlayerPrefs::DeleteAll(Engine& engine) {
    std::string error;
    return Report(Store(engine).DeleteAll(error), "delete", "every key", error);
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
    if (Report(Store(engine).AddInt(key, delta, defaultValue, stored, error), "add to", key, error)) return stored;
    return GetInt(engine, key, defaultValue);
}

PlayerPrefs::Group::Group(Engine& engine) : engine(engine) {
    std::string error;
    if (!Store(engine).BeginGroup(error))
        DevLog::Error("Store: cannot group writes ({}); each is saved on its own", error);
}

PlayerPrefs::Group::~Group() {
    PrefStore& store = State(engine).store;
    std::string error;
    // A store closed meanwhile (the profile changed) rolled the group back already.
    if (!store.InGroup()) {
        DevLog::Error("Store: the store closed inside a group of writes; none of them were kept");
    } else if (!store.EndGroup(error)) {
        DevLog::Error("Store: could not save a group of writes: {}; none of them were kept", error);
    }
}
