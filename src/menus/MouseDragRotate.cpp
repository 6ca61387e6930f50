#include "MouseDragRotate.h"

#include "core/Sequence.h"
#include "engine/DevLog.h"
#include "engine/TypeTable.h"

#include <glm/gtc/quaternion.hpp>

namespace {
const auto table = TypeTable<MouseDragRotate>("MouseDragRotate")
                       .Field("rotationSpeed", &MouseDragRotate::rotationSpeed)
                       .Field("activeTruck", &MouseDragRotate::activeTruck)
                       .Operation("OnMouseDrag", &MouseDragRotate::OnMouseDrag);
}

void MouseDragRotate::OnMouseDrag(float mouseX) {
    DevLog::Info("Drag");
    GameObject* truck = Sequence(*this).Need(&MouseDragRotate::activeTruck);
    if (!truck) return;
    // Turning about the world's down axis through the model's own position leaves
    // the position as it is and pre-multiplies the world rotation.
    const float degrees = mouseX * rotationSpeed;
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, -1.0f, 0.0f));
    truck->transform.SetRotation(turn * truck->transform.rotation());
}
