#pragma once
#include "engine/Component.h"

#include <glm/glm.hpp>

#include <optional>

class Canvas;
class GameObject;

// A rectangle on the screen in window pixels: origin at the top-left corner, y down
// (the way pointer positions and screenshots count).
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(glm::vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool operator==(const ScreenRect&) const = default;
};

// Where a UI object sits inside its parent's rectangle, in the canvas's reference
// pixels (the canvas's `referenceResolution`, scaled to fit the window).
// Layout space has y UP: anchor [0, 0] is the parent's bottom-left corner, [1, 1] its
// top-right; a positive offset y moves the object up.
//   anchorMin/anchorMax  the anchor points as fractions of the parent (0..1). Equal on
//                        an axis: the object keeps `size` there; apart: it stretches
//                        between them and `size` is added to the stretched span
//                        (0 fills it exactly)
//   pivot                the object's own point (fractions of its rectangle) that
//                        `offset` places
//   offset               reference pixels from the anchor point to the pivot
// An object without a layout fills its parent's rectangle; a Canvas's object fills
// the whole window. The children of a ScrollView are its content: wider than the
// view, they slide across it with `horizontalPosition` (0 their left edge at the
// view's left, 1 their right edge at the view's right).
// Scene form: { "type": "UILayout", "anchorMin": [1, 1], "anchorMax": [1, 1],
//               "pivot": [1, 1], "size": [200, 60], "offset": [-20, -20] }
class UILayout : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 size{100.0f};
    glm::vec2 offset{0.0f};

    // The object's rectangle on a window of `screenSize` pixels, from the layouts of
    // it and its ancestors up to the nearest Canvas. Empty when no Canvas holds it.
    // Pure: reads the hierarchy only, so it works headless.
    static std::optional<ScreenRect> ScreenRectOf(const GameObject& object, glm::vec2 screenSize);

    // Gives `object` a layout in its parent (UI built in code): anchored between
    // `anchorMin` and `anchorMax`, `size` reference pixels (0 on an axis whose anchors
    // differ fills it), its centre `offset` from the anchor point. Returns `object`.
    static GameObject* Place(GameObject* object, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size,
                             glm::vec2 offset);

    // Window pixels per reference pixel of `canvas` on a window of `screenSize`: the
    // reference resolution scaled uniformly to fit inside the window.
    static float CanvasScale(const Canvas& canvas, glm::vec2 screenSize);
};
