#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// On the showroom object the player drags: turns `activeTruck` (the model the
// showroom shows) about the world's downward vertical axis through the model's own
// position, by the pointer's horizontal movement times `rotationSpeed`, in degrees.
// Dragging to the right (a positive movement) carries the model's side that faces a
// camera looking along +z to the right: anticlockwise seen from above.
class MouseDragRotate : public Component {
public:
    float rotationSpeed = 0.2f;   // degrees per unit of "Mouse X" movement
    Ref<GameObject> activeTruck;  // set by the showroom

    // One frame of dragging on this object with horizontal pointer movement `mouseX`.
    void OnMouseDrag(float mouseX);
};
