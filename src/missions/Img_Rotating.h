#pragma once
#include "engine/Component.h"

// Spins its object about its own z axis at `speed` degrees per second of game time.
class Img_Rotating : public Component {
public:
    float speed = 0.0f;  // degrees per second

    void Update() override;
};
