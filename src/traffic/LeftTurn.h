#pragma once
#include <glm/glm.hpp>

// A car waiting at a stop line to turn left across the junction ahead, and what it gives
// way to. Metres, m/s; the stop line's frame has unit `forward` (the way in) and `right`.
struct LeftTurn {
    glm::vec3 stopLine{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};

    static constexpr float junctionDepth = 18.0f;      // from the stop line, short of the opposite one
    static constexpr float junctionHalfWidth = 12.0f;  // beside the way in, both sides
    static constexpr float oncomingReach = 40.0f;      // beyond the junction, of the way out
    static constexpr float movingSpeed = 1.0f;         // below it a vehicle stands
    static constexpr float sideOfLeftTurn = 5.0f;      // a path ending this far left of the car turns left
    // The point a car waiting to turn left brakes for, this far past the stop line: with
    // the standing gap it keeps it stands just short of the line. A car already past the
    // line turns when the way is free, or once its light has turned red (the oncoming
    // traffic then stands at its own line).
    static constexpr float waitInside = 3.5f;

    // Whether a path that ends at `end`, seen from a car at `position` heading `forward`
    // with right axis `right`, turns left.
    static bool TurnsLeft(const glm::vec3& position, const glm::vec3& right, const glm::vec3& end);

    // Whether a vehicle at `position` heading `heading` (unit) at `speed` is in the way:
    // moving, inside the junction any way but the car's own, or coming the other way
    // toward it.
    bool GivesWayTo(const glm::vec3& position, const glm::vec3& heading, float speed) const;
};
