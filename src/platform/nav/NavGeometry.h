#pragma once
#include <glm/glm.hpp>

#include <vector>

// The triangles a navigation mesh is built from: walkable ground and obstacles.
struct NavGeometry {
    std::vector<float> vertices;          // x, y, z per vertex, world metres
    std::vector<int> triangles;           // three vertex indices each
    std::vector<unsigned char> walkable;  // one per triangle: 1 ground, 0 obstacle
    struct Area {
        glm::vec3 min, max;
    };
    std::vector<Area> grounds;  // the world bounds of each walkable box

    // Adds a box of `size` around `center` (local to `toWorld`): its upward faces are
    // ground when `isWalkable`, every face of it blocks agents otherwise.
    void AddBox(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size, bool isWalkable);
    bool Empty() const { return triangles.empty(); }
    int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // The bounds of every vertex.
    void Bounds(float* min, float* max) const;
};
