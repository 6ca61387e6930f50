/*
 * Registers the scene fields and works out where a model's nodes stand for drawing. PosedNodes
 * layers rest pose, animation clip and code-made turns in that order, and its matrices are what
 * ModelToObject needs to bring a single node to the object's origin.
 */
#include "MeshRenderer.h"

#include "AnimationPlayer.h"
#include "Model.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace {
const auto table = TypeTable<MeshRenderer>("MeshRenderer")
                       .Field("mesh", &MeshRenderer::mesh)
                       .Field("size", &MeshRenderer::size)
                       .Field("color", &MeshRenderer::color)
                       .Field("materials", &MeshRenderer::materials)
                       .Property<bool>(
                           "enabled", [](const MeshRenderer& m) { return m.enabled(); },
                           [](MeshRenderer& m, bool v) { m.SetEnabled(v); });
}

bool MeshRenderer::TurnNode(const std::string& node, const glm::quat& rotation) {
    std::string error;
    // A mesh set from code may not be loaded yet, and a node's index can be found only in a loaded
    // model.
    if (mesh.IsModel() && !mesh.model) mesh.Resolve(engine().scenes.ContentDir(), error);
    const int index = mesh.model ? mesh.model->FindNode(node) : -1;
    if (index < 0) {
        DevLog::Error("MeshRenderer on {}: no model node \"{}\" in mesh \"{}\"", gameObject().name, node, mesh.name);
        return false;
    }
    // Each node keeps one turn, so calling this every frame does not grow the list.
    for (NodeTurn& t : turns) {
        if (t.node == index) {
            t.rotation = rotation;
            return true;
        }
    }
    turns.push_back({index, rotation});
    return true;
}

const std::vector<glm::mat4>* MeshRenderer::PosedNodes(std::vector<glm::mat4>& scratch) const {
    const Model* model = mesh.model.get();
    if (!model) return nullptr;
    const auto* player = gameObject().GetComponent<AnimationPlayer>();
    const Model::Animation* animation = player ? model->FindAnimation(player->clip) : nullptr;
    // Nothing moves the nodes, so the model's own matrices are lent out and `scratch` stays
    // untouched.
    if (!animation && turns.empty()) return &model->restWorld;
    std::vector<Model::NodePose> poses = model->RestPoses();
    if (animation) {
        // With a 2 s clip, a time of 5 s samples at 1 s. A zero-length clip samples at 0, since
        // fmod by zero gives NaN.
        const float time = animation->duration > 0 ? std::fmod(player->time, animation->duration) : 0.0f;
        model->Apply(*animation, time, poses);
    }
    // Only the rotation is replaced; translation and scale stay as the clip or rest pose left
    // them.
    for (const NodeTurn& turn : turns) poses[size_t(turn.node)].rotation = turn.rotation;
    scratch = model->WorldMatrices(poses);
    return &scratch;
}

glm::mat4 MeshRenderer::ModelToObject(const std::vector<glm::mat4>& nodes) const {
    const glm::mat4 scaled = glm::scale(glm::mat4(1.0f), size);
    // The right-hand factor acts first: the node's placement is undone, then `size` scales about
    // the object's origin.
    return mesh.node >= 0 ? scaled * glm::inverse(nodes[size_t(mesh.node)]) : scaled;
}
