#include "Texture.h"

#include "engine/ResolveContext.h"

#include <filesystem>

bool FieldTraits<Texture>::Read(const Value& v, Texture& out, const ResolveContext& ctx, std::string& error) {
    if (!v.IsString() || v.AsString().empty()) return FieldDetail::Mismatch(v, Name(), error);
    // Textures are not decoded headless, but a path that names no file is a broken scene.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ctx.AssetPath(v.AsString()), ec)) {
        error = "dangling reference: no texture file " + ctx.AssetPath(v.AsString());
        return false;
    }
    out = {v.AsString()};
    return true;
}

Value FieldTraits<Texture>::Write(const Texture& in) { return Value(in.path); }
