#include "Texture.h"

#include "engine/ResolveContext.h"

bool FieldTraits<Texture>::Read(const Value& v, Texture& out, const ResolveContext& ctx, std::string& error) {
    if (!v.IsString() || v.AsString().empty()) return FieldDetail::Mismatch(v, Name(), error);
    // Textures are not decoded headless, but a path that names no file is a broken scene.
    std::string problem;
    if (ctx.AssetFile(v.AsString(), "texture file", problem).empty()) {
        error = "dangling reference: " + problem;
        return false;
    }
    out = {v.AsString()};
    return true;
}

Value FieldTraits<Texture>::Write(const Texture& in) { return Value(in.path); }
