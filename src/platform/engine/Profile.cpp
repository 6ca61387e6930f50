#include "Profile.h"

#include "DevLog.h"
#include "RegularFile.h"

#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace Profile {
namespace {
constexpr const char* lockName = "tanker.lock";

struct State {
    std::string folder;
    std::vector<std::function<void(bool)>> resetListeners;
    std::vector<std::function<void()>> folderListeners;
    std::vector<std::string> ownedNames;
    bool temporary = false;
    RegularFile lock;
    std::string readOnlyReason;

    ~State() {
        std::error_code ec;
        if (temporary) fs::remove_all(folder, ec);
    }
};

State& Get() {
    static State state;
    return state;
}
}  // namespace

std::string DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tanker";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tanker";
    std::error_code ec;
    const fs::path here = fs::absolute("tanker-profile", ec);
    DevLog::Warn("Profile: neither XDG_DATA_HOME nor HOME is set; the profile is kept in {}", here.string());
    return here.string();
}

const std::string& Folder() {
    State& s = Get();
    if (s.folder.empty()) SetFolder(DefaultFolder());
    return s.folder;
}

bool SetFolder(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        DevLog::Error("Profile folder " + folder + " cannot be created: " + ec.message());
        return false;
    }
    State& s = Get();
    s.lock.Close();
    if (s.temporary) fs::remove_all(s.folder, ec);
    s.temporary = false;
    s.folder = folder;
    s.readOnlyReason.clear();
    for (auto& listener : s.folderListeners) listener();
    return true;
}

bool UseTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "tanker-profile-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    if (!SetFolder(pattern)) return false;
    Get().temporary = true;
    return true;
}

void OwnFiles(std::vector<std::string> names) {
    auto& owned = Get().ownedNames;
    owned.insert(owned.end(), std::make_move_iterator(names.begin()), std::make_move_iterator(names.end()));
}

bool Owns(const std::string& name) {
    for (const std::string& owned : Get().ownedNames) {
        const bool pattern = owned.ends_with('*');
        if (pattern ? name.starts_with(std::string_view(owned).substr(0, owned.size() - 1)) : name == owned) {
            return true;
        }
    }
    return false;
}

void Reset() {
    State& s = Get();
    const std::string& folder = Folder();
    for (auto& listener : s.resetListeners) listener(true);
    std::error_code ec;
    std::vector<fs::path> doomed;
    // A read-only profile (another copy's, or one that cannot be written) keeps its files:
    // only this run's view of it is emptied.
    if (!Writable()) {
        DevLog::Warn("Profile: {} is read-only ({}); its files are kept", folder, s.readOnlyReason);
        for (auto& listener : s.resetListeners) listener(false);
        return;
    }
    for (auto& entry : fs::directory_iterator(folder, ec)) {
        if (Owns(entry.path().filename().string()) && !entry.is_directory(ec)) doomed.push_back(entry.path());
    }
    // Removed after the listing: removing while iterating a folder skips entries.
    for (const fs::path& path : doomed) fs::remove(path, ec);
    for (auto& listener : s.resetListeners) listener(false);
}

bool Lock(std::string& holder) {
    State& s = Get();
    const std::string path = Folder() + "/" + lockName;
    RegularFile file;
    // Never emptied before the lock is ours: the holder's process id stays readable.
    std::string error;
    if (!file.Open(path, RegularFile::Mode::Append, true, error)) {
        // A folder that cannot hold the lock cannot be written by any copy either: the
        // store finds it read-only.
        DevLog::Warn("Profile: no lock in the folder: {}", error);
        return true;
    }
    if (::flock(file.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        RegularFile reader;
        std::string text;
        if (reader.Open(path, RegularFile::Mode::Read, true, error)) reader.ReadAll(text, 64, error);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        holder = text.empty() ? "another process" : "process " + text;
        return false;
    }
    if (::ftruncate(file.Descriptor(), 0) != 0 || !file.Write(std::to_string(::getpid()) + "\n", error)) {
        DevLog::Warn("Profile: cannot write this process's id in {}: {}", path, error);
    }
    s.lock = std::move(file);
    return true;
}

bool Writable() { return Get().readOnlyReason.empty(); }
const std::string& ReadOnlyReason() { return Get().readOnlyReason; }
void SetReadOnly(const std::string& reason) {
    State& s = Get();
    if (s.readOnlyReason.empty()) s.readOnlyReason = reason;
}

void OnReset(std::function<void(bool)> listener) { Get().resetListeners.push_back(std::move(listener)); }
void OnFolderChanged(std::function<void()> listener) { Get().folderListeners.push_back(std::move(listener)); }

}  // namespace Profile
