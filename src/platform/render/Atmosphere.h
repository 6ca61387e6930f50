#pragma once
#include "engine/Component.h"

#include <glm/glm.hpp>

// The sky and the distance fog of a scene. The sky fades from `horizonColor` at the
// horizon to `skyColor` overhead; surfaces fade into `fogColor` from `fogStart` to
// `fogEnd` metres from the camera. A scene without one gets these defaults.
// Scene form: { "type": "Atmosphere", "skyColor": [0.25, 0.5, 0.9], "horizonColor":
//               [0.75, 0.85, 0.95], "fogColor": [0.75, 0.85, 0.95], "fogStart": 80, "fogEnd": 400 }
class Atmosphere : public Component {
public:
    glm::vec3 skyColor{0.25f, 0.5f, 0.9f};
    glm::vec3 horizonColor{0.75f, 0.85f, 0.95f};
    glm::vec3 fogColor{0.75f, 0.85f, 0.95f};
    float fogStart = 80.0f;
    float fogEnd = 400.0f;
};
