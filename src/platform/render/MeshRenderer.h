#pragma once
#include "Material.h"
#include "MeshRef.h"
#include "engine/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

// A drawn shape, as state: a simple mesh ("Box", "Sphere", "Capsule", "Cylinder",
// "Plane") of `size` metres, or a glTF model or one node of it (see MeshRef) scaled by
// `size`; lit in `color`, with its materials (game code reads and swaps them; the
// first one's main texture and tint are drawn on a simple mesh; a model draws its own,
// tinted by `color`, and a material named like one of the model's repaints it: its
// colour replaces the model material's, its main texture, when set, the model's). A model's node can be turned from code by name (`TurnNode`),
// and an AnimationPlayer on the same object whose clip names one of the model's
// animations poses its nodes. Hidden while disabled.
// Scene form: { "type": "MeshRenderer", "mesh": "Box", "size": [2, 1, 4],
//               "color": [0.8, 0.1, 0.1, 1], "materials": ["Material/MeshMat",
//               {"name": "Road", "mainTexture": "textures/road.png"}] }
class MeshRenderer : public Component {
public:
    MeshRef mesh;
    glm::vec3 size{1.0f};
    glm::vec4 color{1.0f};  // RGBA, each 0 to 1
    std::vector<Material> materials;

    // Turns model node `node` to `rotation` (local, replacing its rest rotation and any
    // animation's). False, logged, when the mesh is no model or lacks that node.
    bool TurnNode(const std::string& node, const glm::quat& rotation);
    struct NodeTurn {
        int node;
        glm::quat rotation;
    };
    const std::vector<NodeTurn>& nodeTurns() const { return turns; }

    // The model's nodes in the model's space as they are drawn now: at rest, posed by an
    // AnimationPlayer on this object whose clip names one of the model's animations (its
    // time wrapped at the animation's length), then turned. `scratch` holds them when they
    // differ from rest. Null for a simple shape or a model not loaded yet.
    const std::vector<glm::mat4>* PosedNodes(std::vector<glm::mat4>& scratch) const;
    // From the model's space to the object's: scaled by `size`, and for one node, that
    // node's own placement undone so that it sits at the object's origin.
    glm::mat4 ModelToObject(const std::vector<glm::mat4>& nodes) const;

private:
    std::vector<NodeTurn> turns;
};
