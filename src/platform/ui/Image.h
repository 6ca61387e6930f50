#pragma once
#include "Sprite.h"
#include "engine/Component.h"

#include <glm/glm.hpp>

// A UI image: a sprite tinted by a colour, drawn filled up to `fillAmount` (0 to 1,
// for gauges and progress bars). Its `enabled` switch shows or hides it.
// Scene form: { "type": "Image", "sprite": "ui/fuel.png", "color": [1, 0, 0, 1],
//               "fillAmount": 0.5, "enabled": true }
class Image : public Component {
public:
    Sprite sprite;
    glm::vec4 color{1.0f};  // RGBA, each 0 to 1

    float fillAmount() const { return fill; }
    // Clamped to [0, 1].
    void SetFillAmount(float value);

private:
    float fill = 1.0f;
};
