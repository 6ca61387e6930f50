#pragma once
#include <glm/glm.hpp>

#include <array>

// One NavSurface's box as the navigation mesh takes it: its eight corners in world
// metres (corner bits: x = 1, y = 2, z = 4) and whether its top is floor.
struct NavBox {
    std::array<glm::vec3, 8> corners{};
    bool walkable = true;
    glm::vec3 min{0.0f}, max{0.0f};  // world bounds of the corners

    // The box of `size` around `center`, local to `toWorld`.
    static NavBox Make(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size, bool walkable);
    // A corner moved more than `tolerance` metres, or the floor became an obstacle
    // or the other way round.
    bool Differs(const NavBox& other, float tolerance) const;
    // Every corner is a finite point.
    bool Finite() const;
};
