#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The lamps of an AI traffic car, read from the ES_AI_Traffic_Controller on its own
// object and never changing it: `brakeLamp` is shown while the car brakes (`Isbraking`),
// and while its front wheels are steered more than `turnAngle` degrees to one side (and
// `holdSeconds` after) that side's indicator blinks, shown the first half of every
// `blinkSeconds` of game time, so that a paused game holds it. Each lamp is an object
// shown or hidden (the lit lamps of the car's model drawn over its dim ones).
// Scene form: { "type": "CarLights", "brakeLamp": "./BrakeLit", "leftLamp": "./IndicatorL",
//               "rightLamp": "./IndicatorR", "turnAngle": 8, "blinkSeconds": 0.7 }
class CarLights : public Component {
public:
    Ref<GameObject> brakeLamp, leftLamp, rightLamp;
    float turnAngle = 8.0f;     // degrees of steer
    float holdSeconds = 0.6f;   // the indicator goes on this long after the turn
    float blinkSeconds = 0.7f;  // one blink, on and off

    // -1 indicating left, 1 right, 0 neither (as of the last frame).
    int indicating() const { return side; }

    void LateUpdate() override;

private:
    int side = 0;
    float sinceTurn = 1e9f;  // scaled seconds since the steer was last past turnAngle
};
