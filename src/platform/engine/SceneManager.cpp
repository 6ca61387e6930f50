/*
 * Finds, builds and swaps scenes. The loading paths share Build, which resolves a name to a file,
 * parses it and returns a scene that is not yet live, or null with an error. LoadScene parks the
 * result in `requested`, LoadSceneAsync queues an AsyncLoad, and EndOfFrame advances the queue and
 * installs what is waiting. Install is the single place where `current` is replaced, and the
 * persistent scene stays outside these swaps.
 */
#include "SceneManager.h"

#include "DevLog.h"
#include "Engine.h"
#include "JsonFile.h"
#include "LifecycleKey.h"
#include "Scene.h"
#include "SceneBuilder.h"
#include "SceneFile.h"

#include <filesystem>

AsyncLoad::AsyncLoad(std::string target) : target(std::move(target)) {}

AsyncLoad::~AsyncLoad() = default;

void AsyncLoad::Stage(std::unique_ptr<Scene> built, const LifecycleKey&) {
    staged = std::move(built);
    progressValue = 0.9f;
    loadState = State::Staged;
}

// Gives up the staged scene, so `staged` is null afterwards. EndOfFrame calls this only in the
// Staged state.
std::unique_ptr<Scene> AsyncLoad::Finish(const LifecycleKey&) {
    progressValue = 1.0f;
    loadState = State::Done;
    return std::move(staged);
}

SceneManager::SceneManager(Engine& engine)
    : engine(engine), persistent(std::make_unique<Scene>(engine, "DontDestroyOnLoad", -1)) {
    persistent->GoLive(LifecycleKey{});
}

SceneManager::~SceneManager() = default;

// Waiting scenes are dropped first, so none can be installed later. The persistent scene is
// unloaded last, and its Scene object stays until the manager is destroyed, which keeps
// persistentScene() valid.
void SceneManager::Shutdown() {
    requested.reset();
    asyncLoads.clear();
    if (current) engine.UnloadScene(*current, LifecycleKey{});
    engine.UnloadScene(*persistent, LifecycleKey{});
    current.reset();
}

bool SceneManager::SetContentDir(const std::string& dir, std::string* error) {
    contentDir = dir;
    buildList.clear();
    JsonFile json = JsonFile::Read(dir + "/build.json");
    std::vector<JsonObject> scenes;
    json.Top().Objects("scenes", scenes, "a list of {\"name\": ..., \"path\": ...}");
    // Entries are gathered aside and published only when the whole file is good; after a failure
    // the build list is empty rather than partly filled.
    std::vector<BuildEntry> entries;
    for (JsonObject& scene : scenes) {
        BuildEntry entry;
        scene.Require("name", entry.name);
        scene.Require("path", entry.path);
        entries.push_back(std::move(entry));
    }
    if (!json.ok()) {
        if (error) *error = json.Summary();
        return false;
    }
    buildList = std::move(entries);
    return true;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < buildList.size(); ++i) {
        if (buildList[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// A name from the build list wins over a path. Otherwise the text must end in ".json" and is tried
// as given, then under the content folder: with the folder "content", "a/b.json" becomes
// "content/a/b.json" if only that exists. A path found in neither place is returned unchanged, so
// the failure shows when it is read. `name` is left untouched for an unlisted file.
std::string SceneManager::ResolvePath(std::string_view nameOrPath, int* buildIndex, std::string* name) const {
    const int index = BuildIndexOf(nameOrPath);
    if (buildIndex) *buildIndex = index;
    if (index >= 0) {
        if (name) *name = buildList[static_cast<size_t>(index)].name;
        return contentDir + "/" + buildList[static_cast<size_t>(index)].path;
    }
    if (!nameOrPath.ends_with(".json")) return {};
    std::string path(nameOrPath);
    if (!std::filesystem::exists(path) && std::filesystem::exists(contentDir + "/" + path)) {
        path = contentDir + "/" + path;
    }
    // A path that is also listed in the build keeps its build index.
    for (size_t i = 0; i < buildList.size(); ++i) {
        std::error_code ec;
        // Compares the files themselves, so different spellings of one path match. With `ec`
        // given, a missing file counts as no match instead of throwing.
        if (std::filesystem::equivalent(contentDir + "/" + buildList[i].path, path, ec)) {
            if (buildIndex) *buildIndex = static_cast<int>(i);
            if (name) *name = buildList[i].name;
        }
    }
    return path;
}

std::unique_ptr<Scene> SceneManager::Build(std::string_view nameOrPath, std::string& error) const {
    int buildIndex = -1;
    std::string name;
    const std::string path = ResolvePath(nameOrPath, &buildIndex, &name);
    if (path.empty()) {
        error = "unknown scene " + std::string(nameOrPath) + " (not in build.json, not a .json path)";
        return nullptr;
    }
    std::string text;
    if (!SceneFile::ReadText(path, text, error)) return nullptr;
    std::vector<std::string> errors;
    SceneDef def = SceneFile::ParseScene(path, text, errors);
    // The build list's name comes first, then the one in the file, then the file's stem:
    // "content/a.json" gives "a".
    if (name.empty()) name = def.name.empty() ? std::filesystem::path(path).stem().string() : def.name;
    auto scene = std::make_unique<Scene>(engine, name, buildIndex);
    scene->path = path;
    if (errors.empty()) SceneBuilder::BuildScene(def, *scene, path, errors);
    if (!errors.empty()) {
        error = errors.front();
        // Three problems give the first one followed by "(and 2 more problems)".
        if (errors.size() > 1) error += " (and " + std::to_string(errors.size() - 1) + " more problems)";
        return nullptr;
    }
    return scene;
}

bool SceneManager::LoadScene(std::string_view nameOrPath) {
    std::string error;
    std::unique_ptr<Scene> scene = Build(nameOrPath, error);
    if (!scene) {
        DevLog::Error("Scene not loaded: " + error);
        return false;
    }
    // The file was read and built during this call; only the swap waits for EndOfFrame. A later
    // successful request in the same frame replaces this one, while a failed one leaves it in
    // place.
    requested = std::move(scene);
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList.size())) {
        DevLog::Error("Scene not loaded: no scene at build index " + std::to_string(buildIndex));
        return false;
    }
    return LoadScene(buildList[static_cast<size_t>(buildIndex)].name);
}

// Only queues the load; a bad name shows up as a failed state at the frame's end. The queue shares
// ownership, so the load continues even if the caller drops the pointer.
std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(std::string_view nameOrPath) {
    auto load = std::make_shared<AsyncLoad>(std::string(nameOrPath));
    asyncLoads.push_back(load);
    return load;
}

bool SceneManager::LoadSceneNow(std::string_view nameOrPath, std::string* error) {
    std::string problem;
    std::unique_ptr<Scene> scene = Build(nameOrPath, problem);
    if (!scene) {
        if (error) *error = problem;
        DevLog::Error("Scene not loaded: " + problem);
        return false;
    }
    Install(std::move(scene));
    return true;
}

// `scene` must not be null. The old scene is unloaded while it is still `current`, and the
// assignment then destroys it. The new one goes live before ActivateScene, since only a live
// scene's objects are active.
Scene& SceneManager::Install(std::unique_ptr<Scene> scene) {
    if (current) engine.UnloadScene(*current, LifecycleKey{});
    current = std::move(scene);
    current->GoLive(LifecycleKey{});
    engine.StructureChanged(LifecycleKey{});
    engine.ActivateScene(*current, LifecycleKey{});
    return *current;
}

Scene& SceneManager::CreateScene(std::string name) {
    return Install(std::make_unique<Scene>(engine, std::move(name), -1));
}

void SceneManager::EndOfFrame() {
    // An asynchronous load spans two frame ends: the first reads and builds the
    // scene (progress 0 -> 0.9), the second activates it (-> 1) in place of the current one.
    const LifecycleKey key{};
    for (auto& load : asyncLoads) {
        if (load->state() == AsyncLoad::State::Reading) {
            std::string error;
            if (std::unique_ptr<Scene> built = Build(load->targetScene(), error)) {
                load->Stage(std::move(built), key);
            } else {
                load->Fail(key);
                DevLog::Error("Scene not loaded: " + error);
            }
        } else if (load->state() == AsyncLoad::State::Staged) {
            // Takes the place of a scene that LoadScene requested during this frame.
            requested = load->Finish(key);
        }
    }
    std::erase_if(asyncLoads, [](auto& load) { return load->isDone() || load->failed(); });
    // Installing comes after the loop because it runs hooks, which may queue further loads. The
    // move empties `requested` before Install begins, so a scene requested by those hooks is kept
    // for the next frame's end.
    if (requested) Install(std::move(requested));
}
