#pragma once
#include "engine/Template.h"
#include "render/Material.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Engine;
class ResolveContext;

// The content assets the traffic network loads by name, each a file under the content
// folder: a template "Path/node" is `Path/node.json`; a mesh "Mesh/Sphere" is
// `Mesh/Sphere.json` holding {"mesh": "Sphere"}; a material "Material/MeshMat" is
// `Material/MeshMat.json` holding its {"color": [r, g, b, a]} and "mainTexture", if any; a texture "Texture/Extrude" is `Texture/Extrude.png`.
// A missing asset reads as empty (an empty template, string or material) and nothing is
// reported; an asset file that is there but wrong reads as empty too, and each of its
// problems is logged once, in the validator's words ("FILE: /: FIELD: why"). Each name
// is looked up once per content folder and remembered. Assets are read from the content
// folder of `engine`.
class TrafficAssets {
public:
    static Template LoadTemplate(const Engine& engine, std::string_view name);
    // The mesh the asset names ("Sphere"), or "".
    static std::string LoadMesh(const Engine& engine, std::string_view name);
    // The material named `name` as its file describes it; without the file, one without a name.
    static Material LoadMaterial(const Engine& engine, std::string_view name);
    // The texture's own name when its file exists, or "".
    static std::string LoadTexture(const Engine& engine, std::string_view name);

    // Every problem with the mesh and material asset files of the content folder of
    // `context` (Mesh/*.json, Material/*.json); templates are checked as templates.
    static void CheckFiles(const ResolveContext& context, std::vector<std::string>& problems);
    // `text` as mesh asset `file` (relative to the content folder): {"mesh": "Sphere"},
    // one of the simple meshes; "" after adding its problems.
    static std::string ParseMesh(const std::string& file, std::string_view text, const ResolveContext& context,
                                 std::vector<std::string>& problems);
    // `text` as material asset `file`: {"color": [r, g, b, a], "mainTexture": PATH}, both
    // optional, read as a scene reads a material; none after adding its problems.
    static std::optional<Material> ParseMaterial(const std::string& file, std::string_view text,
                                                 const ResolveContext& context, std::vector<std::string>& problems);
};
