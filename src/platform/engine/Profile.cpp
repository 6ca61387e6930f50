#include "Profile.h"

#include "DevLog.h"
#include "Engine.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace Profile {
namespace {
// One engine's folder and listeners: an engine service.
struct State {
    explicit State(Engine&) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        std::error_code ec;
        if (temporary) fs::remove_all(folder, ec);
    }

    std::string folder;
    std::vector<std::function<void(bool)>> resetListeners;
    std::vector<std::function<void()>> folderListeners;
    bool temporary = false;
};

State& Get(Engine& engine) { return engine.Service<State>(); }

// What services declared at start-up: code's own lists, the same for every engine.
std::vector<std::string>& OwnedNames() {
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

std::string DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tanker";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tanker";
    return "tanker-profile";
}

const std::string& Folder(Engine& engine) {
    State& s = Get(engine);
    // Never the player's own folder by accident: only the app chooses that one.
    if (s.folder.empty() && !UseTemporaryFolder(engine)) s.folder = fs::temp_directory_path().string();
    return s.folder;
}

bool SetFolder(Engine& engine, const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        DevLog::Error("Profile folder " + folder + " cannot be created: " + ec.message());
        return false;
    }
    State& s = Get(engine);
    if (s.temporary) fs::remove_all(s.folder, ec);
    s.temporary = false;
    s.folder = folder;
    for (auto& listener : s.folderListeners) listener();
    for (auto& listener : AnyFolderChanged()) listener(engine);
    return true;
}

bool UseTemporaryFolder(Engine& engine) {
    std::string pattern = (fs::temp_directory_path() / "tanker-profile-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    if (!SetFolder(engine, pattern)) return false;
    Get(engine).temporary = true;
    return true;
}

void OwnFiles(std::vector<std::string> names) {
    auto& owned = OwnedNames();
    owned.insert(owned.end(), std::make_move_iterator(names.begin()), std::make_move_iterator(names.end()));
}

bool Owns(const std::string& name) {
    for (const std::string& owned : OwnedNames()) {
        const bool pattern = owned.ends_with('*');
        if (pattern ? name.starts_with(std::string_view(owned).substr(0, owned.size() - 1)) : name == owned) {
            return true;
        }
    }
    return false;
}

void Reset(Engine& engine) {
    State& s = Get(engine);
    const std::string& folder = Folder(engine);
    for (auto& listener : s.resetListeners) listener(true);
    for (auto& listener : AnyReset()) listener(engine, true);
    std::error_code ec;
    std::vector<fs::path> doomed;
    for (auto& entry : fs::directory_iterator(folder, ec)) {
        if (Owns(entry.path().filename().string()) && !entry.is_directory(ec)) doomed.push_back(entry.path());
    }
    // Removed after the listing: removing while iterating a folder skips entries.
    for (const fs::path& path : doomed) fs::remove(path, ec);
    for (auto& listener : s.resetListeners) listener(false);
    for (auto& listener : AnyReset()) listener(engine, false);
}

void OnAnyReset(std::function<void(Engine&, bool)> listener) { AnyReset().push_back(std::move(listener)); }
void OnAnyFolderChanged(std::function<void(Engine&)> listener) { AnyFolderChanged().push_back(std::move(listener)); }

void OnReset(Engine& engine, std::function<void(bool)> listener) {
    Get(engine).resetListeners.push_back(std::move(listener));
}
void OnFolderChanged(Engine& engine, std::function<void()> listener) {
    Get(engine).folderListeners.push_back(std::move(listener));
}

}  // namespace Profile
