/*
 * Reduces a transformed box to its eight world corners and the axis-aligned bounds around them,
 * and compares two such boxes corner by corner.
 */
#include "NavBox.h"

#include <cmath>
#include <cstring>

NavBox NavBox::Make(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size, bool walkable) {
    NavBox box;
    box.walkable = walkable;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the side on x, y and z: i = 5 gives (0.5, -0.5, 0.5).
        const glm::vec3 corner(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
        box.corners[static_cast<size_t>(i)] = glm::vec3(toWorld * glm::vec4(center + corner * size, 1.0f));
    }
    box.min = box.max = box.corners[0];
    for (const glm::vec3& c : box.corners) {
        box.min = glm::min(box.min, c);
        box.max = glm::max(box.max, c);
    }
    return box;
}

bool NavBox::Differs(const NavBox& other, float tolerance) const {
    if (walkable != other.walkable) return true;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The same bits are the same corner, NaN included: a refused box stays refused quietly.
        if (std::memcmp(&corners[i], &other.corners[i], sizeof corners[i]) == 0) continue;
        // Written as a negated <= so that a NaN distance counts as a difference.
        if (!(glm::distance(corners[i], other.corners[i]) <= tolerance)) return true;
    }
    return false;
}

bool NavBox::Finite() const {
    for (const glm::vec3& c : corners) {
        if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) return false;
    }
    return true;
}
