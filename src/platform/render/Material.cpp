/*
 * Turns a scene value into a Material and back. Reading takes a bare string or a map: the map's
 * keys are checked first, then each member is read by the field traits of its own type into a
 * local copy, so a failed read leaves `out` as it was. Writing uses the bare string when it would
 * read back as an equal material.
 */
#include "Material.h"

#include "engine/ResolveContext.h"

namespace {
bool ReadTexture(const Value& v, std::string& out, const ResolveContext& ctx, std::string& error) {
    if (!FieldTraits<std::string>::Read(v, out, ctx, error)) return false;
    if (out.empty()) return true;
    // Textures are not decoded headless, but a path that names no file is a broken scene.
    std::string problem;
    if (ctx.AssetFile(out, "texture file", problem).empty()) {
        error = "dangling reference: " + problem;
        return false;
    }
    return true;
}

// An absent member counts as read and keeps its default. On failure the key goes in front of the
// reason, as in "mainTexture: dangling reference: ...".
bool ReadMember(const Value& v, const char* key, std::string& error, auto read) {
    const Value* member = v.Find(key);
    if (!member || read(*member)) return true;
    error = std::string(key) + ": " + error;
    return false;
}
}  // namespace

bool FieldTraits<Material>::Read(const Value& v, Material& out, const ResolveContext& ctx, std::string& error) {
    if (v.IsString()) {
        out = {v.AsString(), "", glm::vec4(1.0f)};
        return true;
    }
    if (!v.IsMap()) return FieldDetail::Mismatch(v, Name(), error);
    // A misspelt key such as "colour" fails here instead of silently leaving the default.
    for (const std::string& key : v.AsMap().keys) {
        if (key != "name" && key != "mainTexture" && key != "color") {
            error = "unknown material field \"" + key + "\" (expected name, mainTexture or color)";
            return false;
        }
    }
    Material read;
    // The chain stops at the first failure, so `error` holds that member's reason alone.
    const bool ok =
        ReadMember(v, "name", error,
                   [&](const Value& m) { return FieldTraits<std::string>::Read(m, read.name, ctx, error); }) &&
        ReadMember(v, "mainTexture", error,
                   [&](const Value& m) { return ReadTexture(m, read.mainTexture, ctx, error); }) &&
        ReadMember(v, "color", error,
                   [&](const Value& m) { return FieldTraits<glm::vec4>::Read(m, read.color, ctx, error); });
    if (!ok) return false;
    out = std::move(read);
    return true;
}

Value FieldTraits<Material>::Write(const Material& in) {
    if (in.mainTexture.empty() && in.color == glm::vec4(1.0f)) return Value(in.name);
    Value::Map map;
    map.keys = {"name", "mainTexture", "color"};
    map.values = {Value(in.name), Value(in.mainTexture), FieldTraits<glm::vec4>::Write(in.color)};
    return Value(std::move(map));
}
