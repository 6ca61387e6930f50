#include "TrafficAssets.h"

#include "engine/Engine.h"
#include "engine/JsonValue.h"
#include "engine/ResolveContext.h"
#include "engine/SceneFile.h"

#include <filesystem>
#include <map>
#include <utility>

namespace {
// What one asset name resolved to in one content folder.
struct Found {
    Template asTemplate;
    std::string text;
    Material material;
};

template <class Load>
const Found& Cached(const Engine& engine, std::string_view kind, std::string_view name, Load load) {
    // Keyed by content folder: each engine reads its own content's files.
    static std::map<std::string, Found> cache;
    const ResolveContext context = ResolveContext::Runtime(engine);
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

Template TrafficAssets::LoadTemplate(const Engine& engine, std::string_view name) {
    return Cached(engine, "template", name,
                  [name](const ResolveContext& context) {
                      Found found;
                      const std::string file = std::string(name) + ".json";
                      std::string error;
                      if (!Exists(context, file)) return found;
                      if (auto def = context.ResolveTemplate(file, error)) found.asTemplate = {file, std::move(def)};
                      return found;
                  })
        .asTemplate;
}

// The JSON object in asset file `name`.json, or null.
Value ReadAsset(const ResolveContext& context, std::string_view name) {
    std::string text, error;
    const std::string path = context.AssetFile(std::string(name) + ".json", "asset file", error);
    if (path.empty() || !SceneFile::ReadText(path, text, error)) return Value();
    nlohmann::ordered_json json;
    return !ParseJson(text, json, error) || !json.is_object() ? Value() : FromJson(json);
}

std::string TrafficAssets::LoadMesh(const Engine& engine, std::string_view name) {
    return Cached(engine, "mesh", name,
                  [name](const ResolveContext& context) {
                      Found found;
                      const Value asset = ReadAsset(context, name);
                      if (const Value* mesh = asset.Find("mesh"); mesh && mesh->IsString())
                          found.text = mesh->AsString();
                      return found;
                  })
        .text;
}

Material TrafficAssets::LoadMaterial(const Engine& engine, std::string_view name) {
    return Cached(engine, "material", name,
                  [name](const ResolveContext& context) {
                      Found found;
                      const Value asset = ReadAsset(context, name);
                      if (!asset.IsMap()) return found;
                      found.material.name = name;
                      std::string error;
                      if (const Value* color = asset.Find("color")) {
                          FieldTraits<glm::vec4>::Read(*color, found.material.color, context, error);
                      }
                      if (const Value* texture = asset.Find("mainTexture"); texture && texture->IsString()) {
                          found.material.mainTexture = texture->AsString();
                      }
                      return found;
                  })
        .material;
}

std::string TrafficAssets::LoadTexture(const Engine& engine, std::string_view name) {
    return Cached(engine, "texture", name,
                  [name](const ResolveContext& context) {
                      Found found;
                      if (Exists(context, std::string(name) + ".png")) found.text = name;
                      return found;
                  })
        .text;
}
