#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Where a wheel is after a step: its centre and turn in the world, and whether its
// ray found ground.
struct WheelPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool grounded = false;
};
