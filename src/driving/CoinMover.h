#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// Flies a coin image straight to the gold counter's icon (the object tagged "CoinImg")
// at up to `speed` units per second of game time, stopping on it.
class CoinMover : public Component {
public:
    Ref<GameObject> destination;
    float speed = 800.0f;  // units per second

    void Start() override;
    void Update() override;
};
