/*
 * Moves a camera object once per physics step: first a blend toward the current node, then a turn
 * toward the pivot, measured from the position just reached. `Start` fills the node list from
 * `path` once, and `FixedUpdate` reads only that list.
 */
#include "ES_Cam_Mover.h"

#include "NodeList.h"
#include "engine/Clock.h"
#include "engine/DevLog.h"
#include "engine/TypeTable.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace {
const auto table = TypeTable<ES_Cam_Mover>("ES_Cam_Mover")
                       .Field("path", &ES_Cam_Mover::path)
                       .Field("nodes", &ES_Cam_Mover::nodes)
                       .Field("MyCamera", &ES_Cam_Mover::MyCamera)
                       .Field("CenterPivot", &ES_Cam_Mover::CenterPivot)
                       .Field("currentnode", &ES_Cam_Mover::currentnode)
                       .Field("CamSpeed", &ES_Cam_Mover::CamSpeed);
}

void ES_Cam_Mover::Start() {
    nodes = NodeListOf(path.Get());
    if (!path) DevLog::Error("ES_Cam_Mover: path is absent");
    if (!MyCamera) DevLog::Error("ES_Cam_Mover: MyCamera is absent");
}

void ES_Cam_Mover::FixedUpdate() {
    GameObject* camera = MyCamera.Get();
    // An empty list ends here too, since 0 >= 0, so the modulo below never divides by zero.
    if (!camera || currentnode < 0 || currentnode >= static_cast<int>(nodes.size())) return;
    if (GameObject* node = nodes[static_cast<size_t>(currentnode)].Get()) {
        Transform& t = camera->transform;
        const glm::vec3 target = node->transform.position();
        // With `CamSpeed` 2 and a 0.02 s step the camera covers 4% of the remaining distance. The
        // clamp keeps a large product from overshooting the node. Steps shrink near the node,
        // hence the arrival radius.
        t.SetPosition(glm::mix(t.position(), target, std::clamp(CamSpeed * Clock::fixedStep, 0.0f, 1.0f)));
        if (glm::distance(t.position(), target) < reach)
            currentnode = (currentnode + 1) % static_cast<int>(nodes.size());
    }
    const GameObject* pivot = CenterPivot.Get();
    if (!pivot) return;
    const glm::vec3 look = pivot->transform.position() - camera->transform.position();
    // A camera sitting on the pivot has no direction to normalize, so it keeps its rotation.
    if (glm::dot(look, look) > 1e-12f) {
        // z forward, y up: the left-handed look rotation.
        const glm::vec3 up = std::abs(glm::normalize(look).y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        camera->transform.SetRotation(glm::quatLookAtLH(glm::normalize(look), up));
    }
}
