#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Engine;
class LifecycleKey;
class Scene;

// A running asynchronous scene load. `progress` goes from 0 to 1; the scene replaces
// the current one at the end of the frame in which it reaches 1.
class AsyncLoad {
public:
    enum class State : unsigned char {
        Reading,  // the file is read and the scene built at the next frame's end
        Staged,   // built; it replaces the current scene at the next frame's end
        Done,     // it replaced the current scene
        Failed,   // it could not be loaded (the developer log says why); nothing changed
    };
    explicit AsyncLoad(std::string target);
    ~AsyncLoad();

    float progress() const { return progressValue; }
    bool isDone() const { return loadState == State::Done; }
    bool failed() const { return loadState == State::Failed; }
    State state() const { return loadState; }
    const std::string& targetScene() const { return target; }

    // The moves of the load, made by the scene manager (see LifecycleKey).
    void Stage(std::unique_ptr<Scene> built, const LifecycleKey&);
    std::unique_ptr<Scene> Finish(const LifecycleKey&);
    void Fail(const LifecycleKey&) { loadState = State::Failed; }

private:
    std::string target;
    std::unique_ptr<Scene> staged;
    float progressValue = 0.0f;
    State loadState = State::Reading;
};

// Loads scenes from content files, by name (as listed in build.json), by build
// index or by path, and keeps the scene of objects that survive loads.
// Every load replaces the current scene at the end of the frame; a scene that
// cannot be loaded is refused whole with a logged message and nothing changes.
class SceneManager {
public:
    struct BuildEntry {
        std::string name;
        std::string path;  // relative to the content folder
    };

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // The content folder; reading it loads `build.json`. Returns false with `error` set.
    bool SetContentDir(const std::string& dir, std::string* error = nullptr);
    const std::string& ContentDir() const { return contentDir; }
    const std::vector<BuildEntry>& BuildList() const { return buildList; }
    int BuildIndexOf(std::string_view name) const;

    bool LoadScene(std::string_view nameOrPath);
    bool LoadScene(int buildIndex);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view nameOrPath);
    // Replaces the current scene right away (the runner and tests, between frames).
    bool LoadSceneNow(std::string_view nameOrPath, std::string* error = nullptr);
    // Makes `scene` the current scene right away (scenes built in code).
    Scene& Install(std::unique_ptr<Scene> scene);
    // A new empty current scene.
    Scene& CreateScene(std::string name);

    // Builds a scene from its file without installing it; null with `error` on failure.
    std::unique_ptr<Scene> Build(std::string_view nameOrPath, std::string& error) const;
    // The file of a scene name or path; empty when unknown.
    std::string ResolvePath(std::string_view nameOrPath, int* buildIndex = nullptr, std::string* name = nullptr) const;

    Scene* activeScene() const { return current.get(); }
    Scene& persistentScene() const { return *persistent; }

    // Called by the engine at the end of each frame.
    void EndOfFrame();
    void Shutdown();

private:
    Engine& engine;
    std::string contentDir = "content";
    std::vector<BuildEntry> buildList;
    std::unique_ptr<Scene> current;
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> requested;
    std::vector<std::shared_ptr<AsyncLoad>> asyncLoads;
};
