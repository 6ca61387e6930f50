#pragma once
#include "engine/FieldTraits.h"

#include <string>

// A picture laid on a mesh through a material's main texture: a PNG under the
// content folder ("textures/tank_red.png"). Scene form: the path as a string.
// A path that names no file is a broken scene and is refused when it loads.
struct Texture {
    std::string path;

    bool operator==(const Texture&) const = default;
};

template <>
struct FieldTraits<Texture> {
    static std::string Name() { return "texture path"; }
    static bool Read(const Value& v, Texture& out, const ResolveContext& ctx, std::string& error);
    static Value Write(const Texture& in);
};
