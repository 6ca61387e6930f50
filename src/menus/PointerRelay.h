#pragma once
#include "engine/BindingList.h"
#include "engine/Component.h"

// Passes a press and release on its object to the scene's bindings: `onPointerDown`
// as the pointer goes down on it, `onPointerUp` as it comes up again (held arrows).
// Scene form: { "type": "PointerRelay",
//   "onPointerDown": [{ "target": "/Canvas/List", "call": "ScrollRectScript.LeftDown" }],
//   "onPointerUp": [{ "target": "/Canvas/List", "call": "ScrollRectScript.LeftUp" }] }
class PointerRelay : public Component {
public:
    BindingList onPointerDown;
    BindingList onPointerUp;

    void OnPointerDown() { onPointerDown.Invoke(); }
    void OnPointerUp() { onPointerUp.Invoke(); }
};
