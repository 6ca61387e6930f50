#include "NavGeometry.h"

#include <algorithm>

void NavGeometry::AddBox(const NavBox& box) {
    const int first = VertexCount();
    for (const glm::vec3& c : box.corners) vertices.insert(vertices.end(), {c.x, c.y, c.z});
    // Counter-clockwise seen from outside, as Recast expects for the upward face to
    // count as floor (corner bits: x = 1, y = 2, z = 4).
    static constexpr std::array<int, 36> faces{
        2, 6, 7, 2, 7, 3,  // top (+y)
        0, 1, 5, 0, 5, 4,  // bottom
        0, 4, 6, 0, 6, 2,  // -x
        1, 3, 7, 1, 7, 5,  // +x
        0, 2, 3, 0, 3, 1,  // -z
        4, 5, 7, 4, 7, 6,  // +z
    };
    for (int index : faces) triangles.push_back(first + index);
    walkable.insert(walkable.end(), faces.size() / 3, box.walkable ? 1 : 0);
}

void NavGeometry::Bounds(float* min, float* max) const {
    for (int axis = 0; axis < 3; ++axis) {
        min[axis] = max[axis] = vertices.empty() ? 0.0f : vertices[static_cast<size_t>(axis)];
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        min[i % 3] = std::min(min[i % 3], vertices[i]);
        max[i % 3] = std::max(max[i % 3], vertices[i]);
    }
}
