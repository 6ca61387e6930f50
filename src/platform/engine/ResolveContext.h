#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Engine;
class GameObject;
class Scene;
struct ObjectDef;

// How field values that name other things are resolved: object paths, templates
// and assets. Absolute paths ("/Canvas/Timer") are looked up in `scene` (then, at
// run time, among the objects that survive loads); "./Child" paths are relative to
// `root`, the object a template was instantiated as.
class ResolveContext {
public:
    const Scene* scene = nullptr;
    const Scene* fallback = nullptr;  // the surviving objects, at run time
    GameObject* root = nullptr;
    std::string contentDir = "content";

    GameObject* ResolveObject(std::string_view path) const;
    std::shared_ptr<const ObjectDef> ResolveTemplate(std::string_view name, std::string& error) const;
    // Assets are files a scene names by their path under the content folder.
    static constexpr uintmax_t maxAssetBytes = uintmax_t{256} << 20;
    // The full path of asset `asset` ("audio/horn.wav"), a `kind` ("image file") for
    // messages. Empty with `error` set unless the path is relative, stays inside the
    // content folder (links followed) and names a regular file of at most maxAssetBytes.
    std::string AssetFile(std::string_view asset, std::string_view kind, std::string& error) const;

    // The context for reading values at run time (scenarios, bindings) in `engine`.
    static ResolveContext Runtime(const Engine& engine);
};
