#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

class ScrollView;

// The arrow buttons of a horizontally scrolling list: while the right arrow is held
// (`buttonDown`) the view moves towards its left end (0) by 0.01 every frame; else,
// while the left arrow is held (`buttonUp`), towards its right end (1). The step is
// per frame, not per second. The arrows' press and release call the four operations.
class ScrollRectScript : public Component {
public:
    Ref<ScrollView> scrollRect;  // the scroll view on this object, unless the scene says
    bool buttonDown = false;     // the right arrow is held
    bool buttonUp = false;       // the left arrow is held

    static constexpr float step = 0.01f;

    void Awake() override;
    void Update() override;

    void LeftDown() { buttonUp = true; }
    void LeftUp() { buttonUp = false; }
    void RightDown() { buttonDown = true; }
    void RightUp() { buttonDown = false; }
};
