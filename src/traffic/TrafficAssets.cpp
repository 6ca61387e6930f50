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
    std::error_code error;
    return std::filesystem::is_regular_file(context.AssetPath(file), error);
}
}  // namespace

Template TrafficAssets::LoadTemplate(std::string_view name) {
    return Cached("template", name, [name](const ResolveContext& context) {
               Found found;
               const std::string file = std::string(name) + ".json";
               std::string error;
               if (!Exists(context, file)) return found;
               if (auto def = context.ResolveTemplate(file, error)) found.asTemplate = {file, std::move(def)};
               return found;
           }).asTemplate;
}

std::string TrafficAssets::LoadMesh(std::string_view name) {
    return Cached("mesh", name, [name](const ResolveContext& context) {
               Found found;
               std::string text, error;
               if (!SceneFile::ReadText(context.AssetPath(std::string(name) + ".json"), text, error)) return found;
               const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
               if (json.is_discarded()) return found;
               const Value value = FromJson(json);
               if (const Value* mesh = value.Find("mesh"); mesh && mesh->IsString()) found.text = mesh->AsString();
               return found;
           }).text;
}

std::string TrafficAssets::LoadMaterial(std::string_view name) {
    return Cached("material", name, [name](const ResolveContext& context) {
               Found found;
               if (Exists(context, std::string(name) + ".json")) found.text = name;
               return found;
           }).text;
}

std::string TrafficAssets::LoadTexture(std::string_view name) {
    return Cached("texture", name, [name](const ResolveContext& context) {
               Found found;
               if (Exists(context, std::string(name) + ".png")) found.text = name;
               return found;
           }).text;
}
