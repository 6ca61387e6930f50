/*
 * Works out where a UI object lies on the screen. LayoutRectOf climbs to the nearest Canvas, then
 * applies each layout on the way back down, in reference pixels with y up; ScreenRectOf scales the
 * result to window pixels and flips y. Nothing is cached, so a change to a layout, scroll position
 * or window size shows in the next call.
 */
#include "UILayout.h"

#include "Canvas.h"
#include "ScrollView.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"

#include <algorithm>

namespace {
const auto table = TypeTable<UILayout>("UILayout")
                       .Field("anchorMin", &UILayout::anchorMin)
                       .Field("anchorMax", &UILayout::anchorMax)
                       .Field("pivot", &UILayout::pivot)
                       .Field("size", &UILayout::size)
                       .Field("offset", &UILayout::offset);

// A rectangle in canvas reference pixels, y up from the window's bottom edge.
struct LayoutRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
};

// In a 1280x720 parent at the origin, anchors and pivot of (1, 1), size (200, 60) and offset (-20,
// -20) put the pivot at (1260, 700) and the lower left corner at (1060, 640).
LayoutRect Place(const UILayout& layout, const LayoutRect& parent) {
    const glm::vec2 span = (layout.anchorMax - layout.anchorMin) * parent.size;
    const glm::vec2 size = span + layout.size;
    // When the anchors are apart, the anchor point lies between them at the pivot's fraction.
    const glm::vec2 anchorPoint = parent.min + glm::mix(layout.anchorMin, layout.anchorMax, layout.pivot) * parent.size;
    const glm::vec2 pivotPoint = anchorPoint + layout.offset;
    return {pivotPoint - layout.pivot * size, size};
}

// The rectangle of `object` in reference pixels of its canvas; false without a canvas.
bool LayoutRectOf(const GameObject& object, glm::vec2 screenSize, LayoutRect& out, float& scale) {
    // Ends the climb, so a layout on the canvas's own object, or anything above it, has no effect.
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        scale = UILayout::CanvasScale(*canvas, screenSize);
        out = {glm::vec2(0.0f), screenSize / scale};
        return true;
    }
    if (!object.parent() || !LayoutRectOf(*object.parent(), screenSize, out, scale)) return false;
    const LayoutRect view = out;
    if (const UILayout* layout = object.GetComponent<UILayout>()) out = Place(*layout, out);
    // The content of a scroll view slides across it: position 0 shows its left end,
    // 1 its right end.
    if (const ScrollView* scroll = object.parent()->GetComponent<ScrollView>()) {
        // Content 1000 wide in a view 400 wide has 600 to spare, so position 0.5 shifts it 300
        // left. Narrower content has none and stays at the view's left edge; either way the x from
        // its own layout is replaced.
        const float spare = std::max(out.size.x - view.size.x, 0.0f);
        out.min.x = view.min.x - scroll->horizontalPosition() * spare;
    }
    return true;
}
}  // namespace

float UILayout::CanvasScale(const Canvas& canvas, glm::vec2 screenSize) {
    const glm::vec2 reference = glm::max(canvas.referenceResolution, glm::vec2(1.0f));
    // The smaller ratio fits both axes: a 1280x720 reference in a 1920x900 window gives min(1.5,
    // 1.25) = 1.25. The fallback of 1 below keeps the division by scale in LayoutRectOf defined
    // for a window of zero size.
    const float scale = std::min(screenSize.x / reference.x, screenSize.y / reference.y);
    return scale > 0.0f ? scale : 1.0f;
}

std::optional<ScreenRect> UILayout::ScreenRectOf(const GameObject& object, glm::vec2 screenSize) {
    LayoutRect rect;
    float scale = 1.0f;
    if (!LayoutRectOf(object, screenSize, rect, scale)) return std::nullopt;
    const glm::vec2 min = rect.min * scale;
    const glm::vec2 size = rect.size * scale;
    // The top edge in y-up space becomes the distance from the window's top: at scale 1 in a
    // window 720 high, a bottom of 640 and height of 60 give y = 20.
    return ScreenRect{min.x, screenSize.y - (min.y + size.y), size.x, size.y};
}

GameObject* UILayout::Place(GameObject* object, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size,
                            glm::vec2 offset) {
    UILayout* layout = object->AddComponent<UILayout>();
    layout->anchorMin = anchorMin;
    layout->anchorMax = anchorMax;
    layout->size = size;
    layout->offset = offset;
    return object;
}
