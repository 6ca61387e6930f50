#pragma once
#include "InputSource.h"

#include <glm/glm.hpp>

// Drives whatever it controls (the truck, or the driver on foot) toward a point:
// steers toward it, holds a cruising speed (slower in sharp turns), and brakes to a
// stop within `arriveDistance` of it (distances measured on the ground plane).
class AutopilotInput : public InputSource {
public:
    float arriveDistance = 4.0f;   // metres
    float cruiseSpeedKmh = 30.0f;  // km/h, for bodies; a walker just walks
    float fullLockAngle = 30.0f;   // degrees off the heading that steer fully

    void SetDestination(const glm::vec3& point);
    void ClearDestination();
    bool hasDestination() const { return active; }
    const glm::vec3& destination() const { return target; }
    bool Arrived(const GameObject& controlled) const;

    DriveInput Read(const GameObject& controlled) override;

private:
    glm::vec3 target{0.0f};
    bool active = false;
};
