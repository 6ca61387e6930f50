#include "NavGeometry.h"

#include <algorithm>
#include <array>

void NavGeometry::AddBox(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size, bool isWalkable) {
    const int first = VertexCount();
    Area bounds{glm::vec3(1e30f), glm::vec3(-1e30f)};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
        const glm::vec3 world = glm::vec3(toWorld * glm::vec4(center + corner * size, 1.0f));
        vertices.insert(vertices.end(), {world.x, world.y, world.z});
        bounds.min = glm::min(bounds.min, world);
        bounds.max = glm::max(bounds.max, world);
    }
    if (isWalkable) grounds.push_back(bounds);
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
    walkable.insert(walkable.end(), faces.size() / 3, isWalkable ? 1 : 0);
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
