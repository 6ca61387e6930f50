/*
 * Turns the names in field values into objects, templates and asset paths. Objects are searched in
 * the scene and then in the fallback scene; templates in the scene's own table and then in JSON
 * files, whose paths must pass AssetFile. A failed object lookup gives just nullptr, while the
 * other two also set the error. Runtime leaves root null, so "./" paths then start at the top of
 * the scene.
 */
#include "ResolveContext.h"

#include "Engine.h"
#include "GameObject.h"
#include "Scene.h"
#include "SceneFile.h"

#include <algorithm>
#include <filesystem>
#include <map>

GameObject* ResolveContext::ResolveObject(std::string_view path) const {
    if (path == ".") return root;
    if (path.starts_with("./")) {
        // With a root, "./Timer" looks for its child "Timer"; without one, the slash is kept and
        // "/Timer" is looked up in the scene. Neither case goes on to the fallback.
        return root ? root->FindChild(path.substr(2)) : (scene ? scene->FindByPath(path.substr(1)) : nullptr);
    }
    if (scene) {
        if (GameObject* found = scene->FindByPath(path)) return found;
    }
    return fallback ? fallback->FindByPath(path) : nullptr;
}

std::shared_ptr<const ObjectDef> ResolveContext::ResolveTemplate(std::string_view name, std::string& error) const {
    if (scene) {
        auto it = scene->templates.find(std::string(name));
        if (it != scene->templates.end()) return it->second;
    }
    if (!name.ends_with(".json")) {
        error = "dangling reference: no template named " + std::string(name);
        return nullptr;
    }
    // Template files are read once and shared by every scene that names them.
    static std::map<std::string, std::shared_ptr<const ObjectDef>> cache;
    // Checked before the cache is asked, so a template whose file has since vanished is refused
    // although it is cached.
    const std::string path = AssetFile(name, "template file", error);
    if (path.empty()) {
        error = "dangling reference: " + error;
        return nullptr;
    }
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string text;
    if (!SceneFile::ReadText(path, text, error)) {
        error = "dangling reference: " + error;
        return nullptr;
    }
    std::vector<std::string> errors;
    ObjectDef def = SceneFile::ParseTemplate(path, text, errors);
    // A template with errors is not cached, so the next request reads its file again.
    if (!errors.empty()) {
        error = errors.front();
        return nullptr;
    }
    auto shared = std::make_shared<const ObjectDef>(std::move(def));
    cache[path] = shared;
    return shared;
}

std::string ResolveContext::AssetFile(std::string_view asset, std::string_view kind, std::string& error) const {
    namespace fs = std::filesystem;
    const std::string path = contentDir + "/" + std::string(asset);
    const fs::path relative = fs::path(asset).lexically_normal();
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(contentDir, ec);
    const fs::path target = fs::weakly_canonical(path, ec);
    // Compares whole path elements after links are resolved: for the folder /g/content, the target
    // /g/content-old/a.png differs at the last folder element and is refused, where a text prefix
    // would match.
    const auto [end, inside] = std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
    // The empty test comes first because an empty path has no first element to read.
    // "audio/../../x" normalizes to "../x" and is refused.
    if (asset.empty() || relative.is_absolute() || relative.begin()->string() == ".." || ec || end != folder.end()) {
        error = std::string(kind) + " " + std::string(asset) + " is outside the content folder " + contentDir;
        return {};
    }
    const fs::file_status status = fs::status(target, ec);
    if (!fs::exists(status)) {
        error = "no " + std::string(kind) + " " + path;
        return {};
    }
    if (!fs::is_regular_file(status)) {
        error = std::string(kind) + " " + path + " is not a regular file";
        return {};
    }
    // When the size cannot be read, file_size returns the largest uintmax_t, so the file is
    // refused here too.
    if (fs::file_size(target, ec) > maxAssetBytes) {
        error = std::string(kind) + " " + path + " is larger than " + std::to_string(maxAssetBytes >> 20) + " MB";
        return {};
    }
    return path;
}

ResolveContext ResolveContext::Runtime(const Engine& engine) {
    ResolveContext context;
    context.scene = engine.scenes.activeScene();
    context.fallback = &engine.scenes.persistentScene();
    context.contentDir = engine.scenes.ContentDir();
    return context;
}
