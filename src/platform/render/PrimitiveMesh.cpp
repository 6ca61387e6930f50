/*
 * Builds the vertex lists of the simple shapes from three helpers: Quad for flat faces, Revolve
 * for round sides and Cap for a cylinder's ends. Each writes whole triangles, three vertices
 * apiece with none shared, so the result needs no index list. PrimitiveMesh picks the shape by
 * name and PrimitiveScale gives the matching scale, so the two must agree on each shape's unit
 * size.
 */
#include "PrimitiveMesh.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace {
using Mesh = std::vector<MeshVertex>;

// The face is split along the diagonal from o to o + u + v. Callers pass u and v so that u cross v
// points along n, which keeps the winding the same on every face.
void Quad(Mesh& m, glm::vec3 o, glm::vec3 u, glm::vec3 v, glm::vec3 n, glm::vec2 uvScale = glm::vec2(1.0f)) {
    const MeshVertex a{o, n, {0, 0}}, b{o + u, n, {uvScale.x, 0}}, c{o + u + v, n, uvScale},
        d{o + v, n, {0, uvScale.y}};
    m.insert(m.end(), {a, b, c, a, c, d});
}

Mesh Box() {
    Mesh m;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 n = axes[i], u = axes[(i + 1) % 3], v = axes[(i + 2) % 3];
        Quad(m, 0.5f * (n - u - v), u, v, n);
        // Swapping u and v turns the winding round to match the opposite normal.
        Quad(m, 0.5f * (-n - u - v), v, u, -n);
    }
    return m;
}

Mesh Plane() {
    Mesh m;
    Quad(m, {-0.5f, 0, -0.5f}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    return m;
}

// A surface of revolution about y: `profile(t)` gives (radius, height) for t in 0..1,
// with normals from the profile's slope.
template <class Profile>
Mesh Revolve(Profile profile, int rings, int segments = 24) {
    Mesh m;
    auto point = [&](int ring, int seg) {
        const float t = float(ring) / rings, a = glm::two_pi<float>() * seg / segments;
        const glm::vec2 p = profile(t);
        const float dt = 1.0f / rings;
        // The slope is measured half a ring to each side, held within 0..1 at the ends. Turned a
        // quarter in the radius-height plane it is the outward normal, provided the profile runs
        // from bottom to top.
        const glm::vec2 slope = profile(std::min(t + dt * 0.5f, 1.0f)) - profile(std::max(t - dt * 0.5f, 0.0f));
        glm::vec3 n(slope.y * std::cos(a), -slope.x, slope.y * std::sin(a));
        n = glm::length(n) > 1e-6f ? glm::normalize(n) : glm::vec3(0, p.y > 0 ? 1 : -1, 0);
        return MeshVertex{{p.x * std::cos(a), p.y, p.x * std::sin(a)}, n, {float(seg) / segments, t}};
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const MeshVertex a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
            m.insert(m.end(), {a, b, c, a, c, d});
        }
    }
    return m;
}

void Cap(Mesh& m, float y, float radius, int segments = 24) {
    const glm::vec3 n(0, y > 0 ? 1 : -1, 0);
    for (int s = 0; s < segments; ++s) {
        const float a0 = glm::two_pi<float>() * s / segments, a1 = glm::two_pi<float>() * (s + 1) / segments;
        m.push_back({{0, y, 0}, n, {0.5f, 0.5f}});
        m.push_back({{radius * std::cos(a0), y, radius * std::sin(a0)}, n, {0, 0}});
        m.push_back({{radius * std::cos(a1), y, radius * std::sin(a1)}, n, {1, 0}});
    }
}
}  // namespace

std::vector<MeshVertex> PrimitiveMesh(std::string_view name) {
    if (name == "Box") return Box();
    if (name == "Plane") return Plane();
    if (name == "Sphere") {
        return Revolve(
            [](float t) {
                const float a = glm::pi<float>() * (t - 0.5f);
                return glm::vec2(0.5f * std::cos(a), 0.5f * std::sin(a));
            },
            16);
    }
    if (name == "Cylinder") {
        // One ring is enough for a straight side; the caps close its open ends at y 1 and -1.
        Mesh m = Revolve([](float t) { return glm::vec2(0.5f, 2.0f * t - 1.0f); }, 1);
        Cap(m, 1.0f, 0.5f);
        Cap(m, -1.0f, 0.5f);
        return m;
    }
    if (name == "Capsule") {
        // Half spheres of radius 0.5 joined by a straight part of 1 m.
        return Revolve(
            [](float t) {
                // The lower half sphere runs from height -1 to -0.5, where the straight part takes
                // over at the same radius. With 20 rings the two joins fall on rings 8 and 12.
                if (t < 0.4f) {
                    const float a = glm::half_pi<float>() * (t / 0.4f - 1.0f);
                    return glm::vec2(0.5f * std::cos(a), -0.5f + 0.5f * std::sin(a));
                }
                if (t > 0.6f) {
                    const float a = glm::half_pi<float>() * ((t - 0.6f) / 0.4f);
                    return glm::vec2(0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
                }
                return glm::vec2(0.5f, (t - 0.5f) * 5.0f);
            },
            20);
    }
    return {};
}

glm::vec3 PrimitiveScale(std::string_view name, const glm::vec3& size) {
    if (name == "Plane") return {size.x, 1.0f, size.z};
    // The unit shapes are 2 m tall, so a size y of 3 gives a scale of 1.5.
    if (name == "Capsule" || name == "Cylinder") return {size.x, size.y * 0.5f, size.z};
    return size;
}
