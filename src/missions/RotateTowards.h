#pragma once
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

// `from` turned toward `to` by at most `maxDegrees`, landing exactly on `to`.
inline glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float cosine = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(cosine));
    if (angle <= maxDegrees || angle == 0.0f) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}
