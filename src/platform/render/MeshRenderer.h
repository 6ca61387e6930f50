#pragma once
#include "Material.h"
#include "engine/Component.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

// A drawn shape, as state: a simple mesh ("Box", "Sphere", "Capsule", "Cylinder",
// "Plane", or a mesh asset path) of `size` metres, lit in `color`, with its materials
// (a model can carry several; game code reads and swaps them; the first one's main
// texture and tint are drawn). Hidden while disabled.
// Scene form: { "type": "MeshRenderer", "mesh": "Box", "size": [2, 1, 4],
//               "color": [0.8, 0.1, 0.1, 1], "materials": ["Material/MeshMat",
//               {"name": "Road", "mainTexture": "textures/road.png"}] }
class MeshRenderer : public Component {
public:
    std::string mesh = "Box";
    glm::vec3 size{1.0f};
    glm::vec4 color{1.0f};  // RGBA, each 0 to 1
    std::vector<Material> materials;
};
