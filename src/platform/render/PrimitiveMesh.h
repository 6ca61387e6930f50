#pragma once
#include <glm/glm.hpp>

#include <string_view>
#include <vector>

// The vertices of a simple shape of unit size centred on the origin, as triangles:
// "Box" (1 m cube), "Sphere" (1 m across), "Capsule" and "Cylinder" (1 m across, 2 m
// tall along y: a MeshRenderer's size [d, h, d] scales them to d across, h tall),
// "Plane" (1 m square in x and z, facing up; its size y is ignored). Unknown names give no vertices.
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

std::vector<MeshVertex> PrimitiveMesh(std::string_view name);
// The scale that turns the unit shape into one `size` metres big.
glm::vec3 PrimitiveScale(std::string_view name, const glm::vec3& size);
