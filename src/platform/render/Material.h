#pragma once
#include "engine/FieldTraits.h"

#include <glm/glm.hpp>

#include <string>

// How a mesh's surface looks: a named material with an optional main texture (a PNG
// under the content folder, "textures/road.png"; empty for none) tinted by `color`
// (RGBA, each 0 to 1; multiplied with the texture and the renderer's colour).
// Scene form: the name alone ("Material/Skin"), or
//   { "name": "Road", "mainTexture": "textures/road.png", "color": [1, 1, 1, 1] }.
// A material with neither texture nor tint writes back as its name alone.
struct Material {
    std::string name;
    std::string mainTexture;
    glm::vec4 color{1.0f};

    bool operator==(const Material&) const = default;
};

template <>
struct FieldTraits<Material> {
    static std::string Name() { return "material name or {\"name\", \"mainTexture\", \"color\"}"; }
    static bool Read(const Value& v, Material& out, const ResolveContext& ctx, std::string& error);
    static Value Write(const Material& in);
};
