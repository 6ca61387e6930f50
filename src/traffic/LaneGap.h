#pragma once
#include <glm/glm.hpp>

// A vehicle's box on the ground: its centre, its unit forward and right axes, and half
// its length and width (metres).
struct Footprint {
    glm::vec3 centre{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    float halfLength = 0.0f, halfWidth = 0.0f;
};

// The free road from `car`'s front to the nearest part of `other` along `car`'s heading,
// when `other` lies ahead within `reach` metres and overlaps `car`'s lane (its width
// widened by `laneMargin` on each side); infinity otherwise. Never below zero.
float LaneGap(const Footprint& car, const Footprint& other, float reach, float laneMargin);
