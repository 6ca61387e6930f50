#include "LeftTurn.h"

#include <cmath>

bool LeftTurn::TurnsLeft(const glm::vec3& position, const glm::vec3& right, const glm::vec3& end) {
    return glm::dot(end - position, right) < -sideOfLeftTurn;
}

bool LeftTurn::GivesWayTo(const glm::vec3& position, const glm::vec3& heading, float speed) const {
    const glm::vec3 offset = position - stopLine;
    const float along = glm::dot(offset, forward);
    const float side = glm::dot(offset, right);
    const float sameWay = glm::dot(heading, forward);
    const bool inJunction = along > 0.0f && along < junctionDepth && std::abs(side) < junctionHalfWidth;
    // Those going its own way are followed, not given way to; one standing in the junction
    // waits itself (often for this car), and the rules for the vehicle ahead still hold.
    if (inJunction) return sameWay < 0.7f && speed > movingSpeed;
    const bool oncomingLane = side < 0.0f && side > -junctionHalfWidth;
    const bool approaching = along >= junctionDepth && along < junctionDepth + oncomingReach;
    return oncomingLane && approaching && sameWay < -0.7f && speed > movingSpeed;
}
