#pragma once
#include "engine/Template.h"
#include "render/Material.h"

class Engine;

#include <string>
#include <string_view>

// The content assets the traffic network loads by name, each a file under the content
// folder: a template "Path/node" is `Path/node.json`; a mesh "Mesh/Sphere" is
// `Mesh/Sphere.json` holding {"mesh": "Sphere"}; a material "Material/MeshMat" is
// `Material/MeshMat.json` holding its {"color": [r, g, b, a]} and "mainTexture", if any; a texture "Texture/Extrude" is `Texture/Extrude.png`.
// A missing asset reads as empty (an empty template, string or material) and nothing is
// reported. Each name is looked up once per content folder and remembered.
// Assets are read from the content folder of `engine`.
class TrafficAssets {
public:
    static Template LoadTemplate(const Engine& engine, std::string_view name);
    // The mesh the asset names ("Sphere"), or "".
    static std::string LoadMesh(const Engine& engine, std::string_view name);
    // The material named `name` as its file describes it; without the file, one without a name.
    static Material LoadMaterial(const Engine& engine, std::string_view name);
    // The texture's own name when its file exists, or "".
    static std::string LoadTexture(const Engine& engine, std::string_view name);
};
