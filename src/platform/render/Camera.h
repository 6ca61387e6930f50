#pragma once
#include "engine/Component.h"

// A camera, as state: what the window will draw through. Views along the object's
// forward axis (+z). The main camera is the enabled, active camera tagged
// "MainCamera" (else the first enabled, active camera) with the highest `depth`.
// Scene form: { "type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3,
//               "farClipPlane": 1000, "depth": 0, "enabled": true }
class Camera : public Component {
public:
    float fieldOfView = 60.0f;   // vertical, degrees
    float nearClipPlane = 0.3f;  // metres
    float farClipPlane = 1000.0f;
    float depth = 0.0f;  // higher draws later, on top

    // The camera the window draws the scene through; null when none is active.
    static Camera* Main(const Engine& engine);
};
