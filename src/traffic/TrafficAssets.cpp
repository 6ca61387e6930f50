/*
 * Resolves asset names to templates, mesh names, materials and texture names from files under the
 * engine's content folder. The four Load methods go through Cached, which runs their loader on the
 * first request for a name and remembers the result. Mesh and material loaders hand their parser
 * to ReadAsset, which logs the problems found. CheckFiles runs the same two parsers over whole
 * folders without the cache and gives the problems to its caller, so loading and checking judge a
 * file by the same rules.
 */
#include "TrafficAssets.h"

#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/JsonFile.h"
#include "engine/ResolveContext.h"
#include "engine/SceneFile.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace {
// What one asset name resolved to in one content folder.
struct Found {
    // Each loader fills the one member its kind needs: text serves both meshes and textures.
    // Members left at their defaults are what a missing or broken asset reads as.
    Template asTemplate;
    std::string text;
    Material material;
};

// The returned reference stays valid because a std::map does not move its elements and nothing is
// erased here. Each loader lambda is a type of its own, so each Load method gets its own map.
// There is no lock: calls must not overlap across threads.
template <class Load>
const Found& Cached(const Engine& engine, std::string_view kind, std::string_view name, Load load) {
    // Keyed by content folder: each engine reads its own content's files.
    static std::map<std::string, Found> cache;
    const ResolveContext context = ResolveContext::Runtime(engine);
    const std::string key = context.contentDir + "|" + std::string(kind) + "|" + std::string(name);
    auto it = cache.find(key);
    // Empty results are stored too. That keeps a broken file from being logged again, and it means
    // a file added later is not noticed during the run.
    if (it == cache.end()) it = cache.emplace(key, load(context)).first;
    return it->second;
}

// The error text is dropped, since for a loader a missing file is a normal outcome.
bool Exists(const ResolveContext& context, const std::string& file) {
    std::string error;
    return !context.AssetFile(file, "asset file", error).empty();
}
}  // namespace

Template TrafficAssets::LoadTemplate(const Engine& engine, std::string_view name) {
    return Cached(engine, "template", name,
                  [name](const ResolveContext& context) {
                      Found found;
                      const std::string file = std::string(name) + ".json";
                      std::string error;
                      // Asked first so that a failure of ResolveTemplate below means a file that
                      // is there but wrong; without this, absent templates would be logged as
                      // errors.
                      if (!Exists(context, file)) return found;
                      if (auto def = context.ResolveTemplate(file, error)) {
                          found.asTemplate = {file, std::move(def)};
                      } else {
                          DevLog::Error("Traffic assets: {}", error);
                      }
                      return found;
                  })
        .asTemplate;
}

namespace {
// Reads asset file `file` (relative to the content folder) with `parse`, logging its
// problems once: the caller remembers what it read.
template <class T, class Parse>
T ReadAsset(const ResolveContext& context, const std::string& file, Parse parse) {
    std::string text, error;
    const std::string path = context.AssetFile(file, "asset file", error);
    // Leaves before anything is logged, which keeps a missing asset silent: the caller gets "" or
    // an empty optional.
    if (path.empty()) return T{};
    std::vector<std::string> problems;
    T read{};
    if (!SceneFile::ReadText(path, text, error)) {
        problems.push_back(error);
    } else {
        read = parse(path, text, context, problems);
    }
    for (const std::string& problem : problems) DevLog::Error("Traffic assets: {}", problem);
    return read;
}
}  // namespace

std::string TrafficAssets::ParseMesh(const std::string& file, std::string_view text, const ResolveContext&,
                                     std::vector<std::string>& problems) {
    JsonFile json = JsonFile::FromText(file, text);
    JsonObject top = json.Top();
    top.OnlyKnown({"mesh"});
    std::string mesh;
    static const std::set<std::string> simple{"Box", "Sphere", "Capsule", "Cylinder", "Plane"};
    // The name is checked only once it has been read, so a missing field is not also reported as
    // an unknown mesh. The match is case-sensitive: "sphere" is refused.
    if (top.Require("mesh", mesh) && !simple.count(mesh)) {
        top.Fail("mesh", "expected one of Box, Sphere, Capsule, Cylinder or Plane, got \"" + mesh + "\"");
    }
    problems.insert(problems.end(), json.Problems().begin(), json.Problems().end());
    // One problem in the file discards the mesh name, even if the name itself was valid.
    return json.ok() ? mesh : "";
}

std::optional<Material> TrafficAssets::ParseMaterial(const std::string& file, std::string_view text,
                                                     const ResolveContext& context,
                                                     std::vector<std::string>& problems) {
    JsonFile json = JsonFile::FromText(file, text);
    JsonObject top = json.Top();
    top.OnlyKnown({"color", "mainTexture"});
    Material material;
    top.Read("color", material.color);
    // Textures are not decoded headless, but a path that names no file is broken content.
    std::string why;
    if (top.Read("mainTexture", material.mainTexture) && !material.mainTexture.empty() &&
        context.AssetFile(material.mainTexture, "texture file", why).empty()) {
        top.Fail("mainTexture", "dangling reference: " + why);
    }
    problems.insert(problems.end(), json.Problems().begin(), json.Problems().end());
    // An empty optional keeps a broken file apart from a valid one that sets neither field;
    // LoadMaterial relies on that difference.
    if (!json.ok()) return std::nullopt;
    return material;
}

std::string TrafficAssets::LoadMesh(const Engine& engine, std::string_view name) {
    return Cached(engine, "mesh", name,
                  [name](const ResolveContext& context) {
                      Found found;
                      found.text = ReadAsset<std::string>(context, std::string(name) + ".json", ParseMesh);
                      return found;
                  })
        .text;
}

Material TrafficAssets::LoadMaterial(const Engine& engine, std::string_view name) {
    return Cached(engine, "material", name,
                  [name](const ResolveContext& context) {
                      Found found;
                      const auto read =
                          ReadAsset<std::optional<Material>>(context, std::string(name) + ".json", ParseMaterial);
                      if (read) {
                          found.material = *read;
                          // Set only after a successful read, so an empty name tells the caller
                          // that no usable file was found. It is the requested name, not one taken
                          // from the file.
                          found.material.name = name;
                      }
                      return found;
                  })
        .material;
}

void TrafficAssets::CheckFiles(const ResolveContext& context, std::vector<std::string>& problems) {
    namespace fs = std::filesystem;
    for (const char* kind : {"Mesh", "Material"}) {
        std::error_code ec;
        std::vector<fs::path> files;
        // With the error code, a content folder that lacks this subfolder gives an empty range
        // instead of throwing. Nested folders are not entered.
        for (const auto& entry : fs::directory_iterator(fs::path(context.contentDir) / kind, ec)) {
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        }
        // Directory order is unspecified; sorting keeps the problems in the same order from run to
        // run.
        std::sort(files.begin(), files.end());
        for (const fs::path& path : files) {
            std::string text, error;
            if (!SceneFile::ReadText(path.string(), text, error)) {
                problems.push_back(error);
            } else if (std::string_view(kind) == "Mesh") {
                // The parsed value is ignored here: the call matters for what it adds to
                // `problems`.
                ParseMesh(path.string(), text, context, problems);
            } else {
                ParseMaterial(path.string(), text, context, problems);
            }
        }
    }
}

std::string TrafficAssets::LoadTexture(const Engine& engine, std::string_view name) {
    return Cached(engine, "texture", name,
                  [name](const ResolveContext& context) {
                      Found found;
                      // Only the file's presence is tested. "Texture/Extrude" looks for
                      // Texture/Extrude.png and returns the name without the extension.
                      if (Exists(context, std::string(name) + ".png")) found.text = name;
                      return found;
                  })
        .text;
}
