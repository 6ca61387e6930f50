#pragma once
#include "NavBox.h"

#include <vector>

// The triangles one tile of the navigation mesh is built from: walkable ground and obstacles.
struct NavGeometry {
    std::vector<float> vertices;          // x, y, z per vertex, world metres
    std::vector<int> triangles;           // three vertex indices each
    std::vector<unsigned char> walkable;  // one per triangle: 1 ground, 0 obstacle

    // Adds the box's faces: its upward faces are ground when it is walkable, every
    // face of it blocks agents otherwise.
    void AddBox(const NavBox& box);
    bool Empty() const { return triangles.empty(); }
    int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // The bounds of every vertex.
    void Bounds(float* min, float* max) const;
};
