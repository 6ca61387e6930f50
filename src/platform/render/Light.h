#pragma once
#include "engine/Component.h"

#include <glm/glm.hpp>

// The sun of a scene: a directional light shining along its object's forward axis
// (+z), in `color` times `intensity`, casting shadows when `shadows` is on, over an
// `ambientColor` that lights every surface evenly. A scene without one is lit by a
// default sun from high over the left shoulder of a camera looking along +z.
// Scene form: { "type": "Light", "color": [1, 0.96, 0.9], "intensity": 1,
//               "ambientColor": [0.35, 0.38, 0.45], "shadows": true }
class Light : public Component {
public:
    glm::vec3 color{1.0f, 0.96f, 0.9f};
    float intensity = 1.0f;
    glm::vec3 ambientColor{0.35f, 0.38f, 0.45f};
    bool shadows = true;
};
