/*
 * Manages the folder where an engine keeps its profile: choosing it, locking it against other
 * processes, marking it read-only and emptying it. Folder, lock, read-only reason and listeners
 * live in a per-engine State, while the owned file names and the "any" listeners are process-wide
 * lists. Setting a folder drops the old lock and read-only reason before telling listeners, so a
 * caller that wants the new folder locked calls Lock after it. Reset deletes files only when their
 * names were declared through OwnFiles.
 */
#include "Profile.h"

#include "DevLog.h"
#include "Engine.h"
#include "RegularFile.h"

#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace Profile {
namespace {
constexpr const char* lockName = "tanker.lock";

// One engine's folder and listeners: an engine service.
struct State {
    explicit State(Engine&) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // Only a folder made by UseTemporaryFolder is deleted with its engine; a folder chosen through
    // SetFolder stays.
    ~State() {
        std::error_code ec;
        if (temporary) fs::remove_all(folder, ec);
    }

    std::string folder;
    std::vector<std::function<void(bool)>> resetListeners;
    std::vector<std::function<void()>> folderListeners;
    bool temporary = false;
    RegularFile lock;
    std::string readOnlyReason;
};

State& Get(Engine& engine) { return engine.Service<State>(); }

// What services declared at start-up: code's own lists, the same for every engine.
std::vector<std::string>& OwnedNames() {
    // Built on first use, so static initialisers in other files can add names in whatever order
    // they run. The two listener lists below work the same way.
    static std::vector<std::string> names;
    return names;
}
std::vector<std::function<void(Engine&, bool)>>& AnyReset() {
    static std::vector<std::function<void(Engine&, bool)>> listeners;
    return listeners;
}
std::vector<std::function<void(Engine&)>>& AnyFolderChanged() {
    static std::vector<std::function<void(Engine&)>> listeners;
    return listeners;
}
}  // namespace

// A variable that is set but empty counts as unset. XDG_DATA_HOME=/data gives "/data/tanker". Only
// the path is worked out here; SetFolder creates the folder.
std::string DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tanker";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tanker";
    std::error_code ec;
    const fs::path here = fs::absolute("tanker-profile", ec);
    DevLog::Warn("Profile: neither XDG_DATA_HOME nor HOME is set; the profile is kept in {}", here.string());
    return here.string();
}

// Picks a temporary folder on the first call when none was set. If that fails, the system's
// temporary directory itself is used; `temporary` then stays false, which keeps the destructor
// from deleting that shared directory.
const std::string& Folder(Engine& engine) {
    State& s = Get(engine);
    // Never the player's own folder by accident: only the app chooses that one.
    if (s.folder.empty() && !UseTemporaryFolder(engine)) s.folder = fs::temp_directory_path().string();
    return s.folder;
}

bool SetFolder(Engine& engine, const std::string& folder) {
    std::error_code ec;
    // An existing folder is no error. All checks come before the state is touched, so a refusal
    // leaves the old folder, its lock and its listeners as they were.
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        DevLog::Error("Profile folder " + folder + " cannot be created: " + ec.message());
        return false;
    }
    State& s = Get(engine);
    s.lock.Close();
    if (s.temporary) fs::remove_all(s.folder, ec);
    s.temporary = false;
    s.folder = folder;
    // The reason belonged to the old folder. It is cleared before the listeners run, so they see
    // the new folder as writable and can mark it read-only themselves.
    s.readOnlyReason.clear();
    for (auto& listener : s.folderListeners) listener();
    for (auto& listener : AnyFolderChanged()) listener(engine);
    return true;
}

bool UseTemporaryFolder(Engine& engine) {
    // mkdtemp replaces the X's in place and creates the folder, so `pattern` holds the real path
    // afterwards.
    std::string pattern = (fs::temp_directory_path() / "tanker-profile-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    if (!SetFolder(engine, pattern)) return false;
    // Must follow SetFolder, which clears the flag.
    Get(engine).temporary = true;
    return true;
}

void OwnFiles(std::vector<std::string> names) {
    auto& owned = OwnedNames();
    owned.insert(owned.end(), std::make_move_iterator(names.begin()), std::make_move_iterator(names.end()));
}

// A trailing '*' matches by prefix: "slot*" owns "slot1.json" and "slot", but not "myslot". Other
// names must match exactly.
bool Owns(const std::string& name) {
    for (const std::string& owned : OwnedNames()) {
        const bool pattern = owned.ends_with('*');
        if (pattern ? name.starts_with(std::string_view(owned).substr(0, owned.size() - 1)) : name == owned) {
            return true;
        }
    }
    return false;
}

// Listeners hear true before the files go and false afterwards, this engine's own ones first each
// time. They are called for a read-only profile as well.
void Reset(Engine& engine) {
    State& s = Get(engine);
    const std::string& folder = Folder(engine);
    for (auto& listener : s.resetListeners) listener(true);
    for (auto& listener : AnyReset()) listener(engine, true);
    std::error_code ec;
    std::vector<fs::path> doomed;
    // A read-only profile (another copy's, or one that cannot be written) keeps its files:
    // only this run's view of it is emptied.
    if (!s.readOnlyReason.empty()) {
        DevLog::Warn("Profile: {} is read-only ({}); its files are kept", folder, s.readOnlyReason);
    }
    for (auto& entry : fs::directory_iterator(folder, ec)) {
        if (!s.readOnlyReason.empty()) break;
        // Looks at the folder's direct entries only; directories are kept even when their name
        // matches.
        if (Owns(entry.path().filename().string()) && !entry.is_directory(ec)) doomed.push_back(entry.path());
    }
    // Removed after the listing: removing while iterating a folder skips entries.
    for (const fs::path& path : doomed) fs::remove(path, ec);
    for (auto& listener : s.resetListeners) listener(false);
    for (auto& listener : AnyReset()) listener(engine, false);
}

// False means that another holder has the lock, and `holder` then describes it. A second call for
// the same folder while the lock is held is refused too, since flock treats each opening of a file
// separately.
bool Lock(Engine& engine, std::string& holder) {
    State& s = Get(engine);
    const std::string path = Folder(engine) + "/" + lockName;
    RegularFile file;
    std::string error;
    if (!file.Open(path, RegularFile::Mode::Append, true, error)) {
        // A folder that cannot hold the lock cannot be written by any copy either: the
        // store finds it read-only.
        DevLog::Warn("Profile: no lock in the folder: {}", error);
        return true;
    }
    // Never emptied before the lock is ours: the holder's process id stays readable.
    if (::flock(file.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        // A holder that has just taken the lock writes its id a moment later: wait briefly.
        std::string text;
        // Up to 40 looks with 39 pauses of 5 ms, so about 195 ms of sleep at most. The file is
        // opened afresh each time, and the loop ends once some text is left after trimming.
        for (int look = 0; look < 40 && text.empty(); ++look) {
            if (look > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            RegularFile reader;
            text.clear();
            if (reader.Open(path, RegularFile::Mode::Read, true, error)) reader.ReadAll(text, 64, error);
            while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        }
        holder = text.empty() ? "another process" : "process " + text;
        return false;
    }
    // The id only serves the message shown to other processes. The flock is what excludes them, so
    // a failed write is a warning and the lock still counts.
    if (::ftruncate(file.Descriptor(), 0) != 0 || !file.Write(std::to_string(::getpid()) + "\n", error)) {
        DevLog::Warn("Profile: cannot write this process's id in {}: {}", path, error);
    }
    // The lock lasts as long as the file stays open, so it moves into the engine's state instead
    // of closing with this function.
    s.lock = std::move(file);
    return true;
}

bool Writable(Engine& engine) { return Get(engine).readOnlyReason.empty(); }
const std::string& ReadOnlyReason(Engine& engine) { return Get(engine).readOnlyReason; }
void SetReadOnly(Engine& engine, const std::string& reason) {
    State& s = Get(engine);
    // The first reason wins and stays until SetFolder clears it; an empty reason changes nothing.
    if (s.readOnlyReason.empty()) s.readOnlyReason = reason;
}

// These listeners are called for every engine and receive it as an argument; the ones below belong
// to one engine and go away with its State.
void OnAnyReset(std::function<void(Engine&, bool)> listener) { AnyReset().push_back(std::move(listener)); }
void OnAnyFolderChanged(std::function<void(Engine&)> listener) { AnyFolderChanged().push_back(std::move(listener)); }

void OnReset(Engine& engine, std::function<void(bool)> listener) {
    Get(engine).resetListeners.push_back(std::move(listener));
}
void OnFolderChanged(Engine& engine, std::function<void()> listener) {
    Get(engine).folderListeners.push_back(std::move(listener));
}

}  // namespace Profile
