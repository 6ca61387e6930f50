#include "TrafficAssets.h"

#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/JsonValue.h"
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
    Template asTemplate;
    std::string text;
    Material material;
};

template <class Load>
const Found& Cached(std::string_view kind, std::string_view name, Load load) {
    static std::map<std::string, Found> cache;
    const ResolveContext context = ResolveContext::Runtime();
    const std::string key = context.contentDir + "|" + std::string(kind) + "|" + std::string(name);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, load(context)).first;
    return it->second;
}

bool Exists(const ResolveContext& context, const std::string& file) {
    std::string error;
    return !context.AssetFile(file, "asset file", error).empty();
}
}  // namespace

Template TrafficAssets::LoadTemplate(std::string_view name) {
    return Cached("template", name,
                  [name](const ResolveContext& context) {
                      Found found;
                      const std::string file = std::string(name) + ".json";
                      std::string error;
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
// The problems of one asset file, each as "FILE: /: FIELD: why".
struct Problems {
    const std::string& file;
    std::vector<std::string>& list;
    void Fail(std::string_view field, std::string_view why) const {
        list.push_back(fmt::format("{}: /: {}: {}", file, field, why));
    }
};

// The JSON object of an asset file's text, or null after reporting why.
Value ParseObject(const Problems& problems, std::string_view text) {
    nlohmann::ordered_json json;
    std::string error;
    if (!ParseJson(text, json, error)) {
        problems.Fail("(file)", error);
        return Value();
    }
    if (!json.is_object()) {
        problems.Fail("(file)", "not a JSON object");
        return Value();
    }
    return FromJson(json);
}

bool OnlyKnown(const Problems& problems, const Value& asset, std::initializer_list<std::string_view> known,
               std::string_view expected) {
    bool ok = true;
    for (const std::string& key : asset.AsMap().keys) {
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        problems.Fail(key, fmt::format("unknown field (expected {})", expected));
        ok = false;
    }
    return ok;
}

// Reads asset file `file` (relative to the content folder) with `parse`, logging its
// problems once: the caller remembers what it read.
template <class T, class Parse>
T ReadAsset(const ResolveContext& context, const std::string& file, Parse parse) {
    std::string text, error;
    const std::string path = context.AssetFile(file, "asset file", error);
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
    const Problems report{file, problems};
    const Value asset = ParseObject(report, text);
    if (!asset.IsMap()) return "";
    const size_t before = problems.size();
    OnlyKnown(report, asset, {"mesh"}, "mesh");
    const Value* mesh = asset.Find("mesh");
    static const std::set<std::string> simple{"Box", "Sphere", "Capsule", "Cylinder", "Plane"};
    if (!mesh) {
        report.Fail("mesh", "missing");
    } else if (!mesh->IsString() || !simple.count(mesh->AsString())) {
        report.Fail("mesh", "expected one of Box, Sphere, Capsule, Cylinder or Plane");
    }
    return problems.size() == before ? mesh->AsString() : "";
}

std::optional<Material> TrafficAssets::ParseMaterial(const std::string& file, std::string_view text,
                                                     const ResolveContext& context,
                                                     std::vector<std::string>& problems) {
    const Problems report{file, problems};
    const Value asset = ParseObject(report, text);
    if (!asset.IsMap() || !OnlyKnown(report, asset, {"color", "mainTexture"}, "color or mainTexture")) return {};
    // Read as a scene reads a material written out in full: the same checks, the same words.
    Material material;
    std::string why;
    if (!FieldTraits<Material>::Read(asset, material, context, why)) {
        const size_t colon = why.find(": ");
        report.Fail(colon == std::string::npos ? "(material)" : std::string_view(why).substr(0, colon),
                    colon == std::string::npos ? why : why.substr(colon + 2));
        return {};
    }
    return material;
}

std::string TrafficAssets::LoadMesh(std::string_view name) {
    return Cached("mesh", name,
                  [name](const ResolveContext& context) {
                      Found found;
                      found.text = ReadAsset<std::string>(context, std::string(name) + ".json", ParseMesh);
                      return found;
                  })
        .text;
}

Material TrafficAssets::LoadMaterial(std::string_view name) {
    return Cached("material", name,
                  [name](const ResolveContext& context) {
                      Found found;
                      const auto read =
                          ReadAsset<std::optional<Material>>(context, std::string(name) + ".json", ParseMaterial);
                      if (read) {
                          found.material = *read;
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
        for (const auto& entry : fs::directory_iterator(fs::path(context.contentDir) / kind, ec)) {
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& path : files) {
            std::string text, error;
            if (!SceneFile::ReadText(path.string(), text, error)) {
                problems.push_back(error);
            } else if (std::string_view(kind) == "Mesh") {
                ParseMesh(path.string(), text, context, problems);
            } else {
                ParseMaterial(path.string(), text, context, problems);
            }
        }
    }
}

std::string TrafficAssets::LoadTexture(std::string_view name) {
    return Cached("texture", name,
                  [name](const ResolveContext& context) {
                      Found found;
                      if (Exists(context, std::string(name) + ".png")) found.text = name;
                      return found;
                  })
        .text;
}
