/*
 * Converts sprites from and to scene values. Null or an empty string means no picture, a map with
 * a non-empty "name" is a placeholder, and any other string must resolve to an image file. Write
 * produces these same forms, so its output keeps the difference between file and placeholder.
 */
#include "Sprite.h"

#include "engine/ResolveContext.h"

bool FieldTraits<Sprite>::Read(const Value& v, Sprite& out, const ResolveContext& ctx, std::string& error) {
    if (v.IsNull() || (v.IsString() && v.AsString().empty())) {
        out = {};
        return true;
    }
    if (const Value* name = v.Find("name"); name && name->IsString() && !name->AsString().empty()) {
        out = {name->AsString(), true};
        return true;
    }
    if (!v.IsString()) return FieldDetail::Mismatch(v, "image path or {\"name\": text}", error);
    // Pictures are not decoded headless, but a path that names no file is a broken scene.
    std::string problem;
    // An empty result means failure; `out` is then left as it was.
    if (ctx.AssetFile(v.AsString(), "image file", problem).empty()) {
        error = "dangling reference: " + problem;
        return false;
    }
    out = {v.AsString(), false};
    return true;
}

Value FieldTraits<Sprite>::Write(const Sprite& in) {
    if (!in) return Value();
    if (!in.inPlace) return Value(in.name);
    Value::Map map;
    map.keys = {"name"};
    map.values = {Value(in.name)};
    return Value(std::move(map));
}
