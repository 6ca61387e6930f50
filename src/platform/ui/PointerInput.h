#pragma once
#include "UILayout.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

class Engine;

// The pointer (mouse or touch) over the UI of one engine (`engine.Service<PointerInput>()`).
// The window hands in positions in window pixels; scenarios press objects by path at
// their rectangle's centre. Events reach the UI in the engine's input/UI phase:
//   down  on the topmost object under the pointer that takes the pointer: a Button
//         (shown pressed), Slider, ScrollView, LinkText, an Image that is not clear
//         (it blocks what lies under it), or a component whose type has the operation
//         "OnPointerDown", "OnPointerUp", "OnMouseDrag" (horizontal movement) or
//         "OnDrag" (movement x, y); those operations are called.
//   drag  moves the pressed object's content: a slider's value follows the pointer,
//         a scroll view scrolls, the drag operations get the movement in pixels.
//   up    "OnPointerUp" on the pressed object; released over it, a Button clicks
//         (when clickable) and a LinkText clicks the link under the pointer.
// Buttons under the pointer read `hovered`; the one held down reads `pressed`.
class PointerInput {
public:
    explicit PointerInput(Engine& engine) : engine(engine) {}

    // The window's size in pixels; headless it stays at the reference 1280x720.
    glm::vec2 screenSize{1280.0f, 720.0f};

    void Down(glm::vec2 position);
    void Move(glm::vec2 position);
    void Up(glm::vec2 position);

    // A key held on `object` as a pointer would be (the horn key): down and up
    // operations only, no click.
    void HoldOn(GameObject& object);
    void ReleaseFrom(GameObject& object);

    // The topmost object under `position` that takes the pointer, or the nearest ancestor of
    // that object that acts on it (a button under its own icon); null over nothing.
    GameObject* HitTest(glm::vec2 position);
    GameObject* pressedObject() const { return pressed.Get(); }
    // Where the pointer is as of the UI phase that has run.
    glm::vec2 position() const { return current; }
    // Where the last event handed in puts it (delivered or not yet); negative: none yet.
    glm::vec2 lastHanded() const { return handed; }

private:
    void SetHovered(GameObject* object);
    void DeliverDown(GameObject& object);
    void DeliverDrag(GameObject& object, glm::vec2 delta);
    void DeliverUp(GameObject& object, bool inside);
    // A drag on a list's item that does not drag by itself scrolls the list; past
    // `swipeSlop` window pixels of travel the press is a swipe and clicks nothing.
    void SwipeList(GameObject& object, glm::vec2 delta);

    Engine& engine;
    glm::vec2 current{-1.0f};
    glm::vec2 handed{-1.0f};
    Ref<GameObject> pressed;
    Ref<GameObject> hovered;
    float swiped = 0.0f;  // window pixels the pointer has swiped a list since it went down
    static constexpr float swipeSlop = 8.0f;
};
