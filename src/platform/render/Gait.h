#pragma once
#include "engine/Component.h"

#include <glm/glm.hpp>

#include <string>

// Chooses a figure's animation by how fast it goes: each frame it sets the clip of the
// AnimationPlayer on its object to `walkClip` while the object moves faster than
// `walkSpeed` metres a second over the ground (however it is moved: a walker, a
// navigation agent, a script), else to `idleClip`. Changing the clip keeps the player's
// time running, so the figure does not jump back to the clip's start.
// Scene form: { "type": "Gait", "walkClip": "Walk", "idleClip": "Idle", "walkSpeed": 0.3 }
class Gait : public Component {
public:
    std::string walkClip = "Walk";
    std::string idleClip = "Idle";
    float walkSpeed = 0.3f;  // metres a second

    void OnEnable() override;
    void LateUpdate() override;

private:
    glm::vec3 last{0.0f};
    bool seen = false;
};
