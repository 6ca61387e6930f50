#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

class Text;

// The graphics setting on the pause screen: `label` reads "Graphics: High" or
// "Graphics: Low" after the profile's "Graphics" key (1 high, 0 low; high when the
// window has not set it), and `Toggle` flips the key, which the window applies from
// its next frame.
// Scene form: { "type": "GraphicsSwitch", "label": "/Canvas/Pause/Graphics/Label" }
class GraphicsSwitch : public Component {
public:
    Ref<Text> label;

    void OnEnable() override;
    void Toggle();

private:
    void Show();
};
