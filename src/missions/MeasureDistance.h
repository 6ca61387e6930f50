#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class Text;

// The distance readout: while measuring, every frame (also while paused) it shows
// the straight-line distance in metres from the player's truck to the current
// target as a whole number followed by "m" ("16m"). One per gameplay scene; it
// registers as the registry's `ref_measureDistance` when it starts, before the
// stops start (they read it then). The stops switch measuring off and write "0".
class MeasureDistance : public Component {
public:
    Ref<Text> distance_txt;
    bool measureDistance = false;
    Ref<GameObject> endPoint;  // the current target
    float distance = 0.0f;     // metres, the last measured

    void Start() override;
    void Update() override;

    // Measures from now on toward `destination`.
    void StartMeasureDistance(Ref<GameObject> destination);

private:
    bool reported = false;  // a missing truck or target was logged since measuring began
};
