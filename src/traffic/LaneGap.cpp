/*
 * Projects the other box onto the car's own axes, reducing the lane test and the gap to
 * one-dimensional comparisons.
 */
#include "LaneGap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Half of `box`'s extent along the unit `axis`.
float HalfExtent(const Footprint& box, const glm::vec3& axis) {
    // A box turned 90 degrees to the axis contributes its half width instead of its half length.
    return std::abs(glm::dot(box.forward, axis)) * box.halfLength + std::abs(glm::dot(box.right, axis)) * box.halfWidth;
}
}  // namespace

float LaneGap(const Footprint& car, const Footprint& other, float reach, float laneMargin) {
    constexpr float none = std::numeric_limits<float>::infinity();
    const glm::vec3 offset = other.centre - car.centre;
    const float along = glm::dot(offset, car.forward);
    const float side = glm::dot(offset, car.right);
    if (std::abs(side) - HalfExtent(other, car.right) > car.halfWidth + laneMargin) return none;
    // Centres 10 m apart with half lengths of 2 m each leave 6 m; overlapping boxes give a
    // negative value, raised to zero below.
    const float gap = along - HalfExtent(other, car.forward) - car.halfLength;
    if (along <= 0.0f || gap > reach) return none;
    return std::max(gap, 0.0f);
}
