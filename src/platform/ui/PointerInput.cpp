/*
 * Turns raw pointer positions into calls on UI components. Down, Move and Up record the position
 * in `handed` at once and post a closure; when the engine runs it, the closure sets `current`,
 * finds the target and passes it to DeliverDown, DeliverDrag or DeliverUp. `pressed` is set by a
 * down and cleared by an up, so moves in between go to that object wherever the pointer is. The
 * deliver methods read `current`, so it must be set before they run. `swiped` carries the travel
 * measured in SwipeList to the click decision in Up.
 */
#include "PointerInput.h"

#include "Button.h"
#include "Image.h"
#include "LinkText.h"
#include "ScrollView.h"
#include "Slider.h"
#include "UiWalk.h"
#include "engine/Engine.h"
#include "engine/ResolveContext.h"
#include "engine/TypeInfo.h"

#include <algorithm>
#include <cmath>

namespace {
const char* const pointerOperations[] = {"OnPointerDown", "OnPointerUp", "OnMouseDrag", "OnDrag"};

// Null when the component has no type info or the operation takes another number of arguments, so
// CallOnAll passes only argument lists of the declared length.
const OperationInfo* OperationOf(const Component& component, const char* name, size_t arity) {
    const TypeInfo* type = component.typeInfo();
    const OperationInfo* op = type ? type->FindOperation(name) : nullptr;
    return op && op->arity == arity ? op : nullptr;
}

bool WantsPointerCalls(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        for (const char* name : pointerOperations) {
            const TypeInfo* type = c->typeInfo();
            if (type && type->FindOperation(name)) return true;
        }
    }
    return false;
}

bool HasDragOperation(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (c->isActiveAndEnabled() && (OperationOf(*c, "OnMouseDrag", 1) || OperationOf(*c, "OnDrag", 2))) return true;
    }
    return false;
}

bool ActsOnPointer(const GameObject& object) {
    return object.GetComponent<Button>() || object.GetComponent<Slider>() || object.GetComponent<ScrollView>() ||
           object.GetComponent<LinkText>() || WantsPointerCalls(object);
}

// An image counts only when enabled and with alpha above 0.01; a fainter one lets the pointer
// through to what lies behind, unless its object acts on the pointer in its own right.
bool TakesPointer(const GameObject& object) {
    if (ActsOnPointer(object)) return true;
    const Image* image = object.GetComponent<Image>();
    return image && image->enabled() && image->color.a > 0.01f;
}

// A picture on a button (its icon, badge or padlock) hands the pointer to the nearest
// ancestor that acts on it, so tapping a button's icon presses the button; a picture
// with no such ancestor (a dialog's shade) keeps the pointer and so blocks what is behind.
GameObject* Receiver(GameObject& hit) {
    for (GameObject* o = &hit; o; o = o->parent()) {
        if (ActsOnPointer(*o)) return o;
    }
    return &hit;
}

// Calls operation `name` on every enabled component of `object` that has it.
void CallOnAll(GameObject& object, const char* name, const std::vector<Value>& args) {
    const ResolveContext context = ResolveContext::Runtime(object.engine());
    // The targets are gathered before the first call because an operation may add or remove
    // components, which would upset a loop over the live list. Each one is checked again just
    // before its call, so a component destroyed or disabled by an earlier call is skipped.
    std::vector<Ref<Component>> targets;
    for (const auto& c : object.components()) targets.emplace_back(c.get());
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (const OperationInfo* op = OperationOf(*c, name, args.size())) {
            std::string error;
            op->call(static_cast<void*>(c), args, context, error);
        }
    }
}

// With x 100 and width 200, a pointer at 150 gives 0.25; positions outside the rectangle give 0 or
// 1, and an empty rectangle gives 0 instead of a division by zero.
float FractionAcross(const ScreenRect& rect, float x) {
    return rect.width > 0.0f ? std::clamp((x - rect.x) / rect.width, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

GameObject* PointerInput::HitTest(glm::vec2 at) {
    GameObject* top = nullptr;
    ForEachUiObject(engine, screenSize, [&](GameObject& object, const ScreenRect& rect) {
        // A later match replaces an earlier one, so the last object visited wins; this relies on
        // the walk going from back to front.
        if (rect.Contains(at) && TakesPointer(object)) top = &object;
    });
    return top ? Receiver(*top) : nullptr;
}

void PointerInput::Down(glm::vec2 at) {
    // Set before posting, so a caller can work out the next position from it while this event
    // still waits in the queue.
    handed = at;
    engine.Post([this, at] {
        current = at;
        GameObject* hit = HitTest(at);
        SetHovered(hit);
        pressed = hit;
        swiped = 0.0f;
        if (hit) DeliverDown(*hit);
    });
}

void PointerInput::Move(glm::vec2 at) {
    handed = at;
    engine.Post([this, at] {
        // A negative x counts as no earlier position: the delta is then zero, and the move drags
        // nothing.
        const glm::vec2 delta = current.x < 0.0f ? glm::vec2(0.0f) : at - current;
        current = at;
        if (GameObject* held = pressed.Get()) {
            // While something is held the hover is left alone; Up brings it up to date.
            if (delta != glm::vec2(0.0f)) DeliverDrag(*held, delta);
        } else {
            SetHovered(HitTest(at));
        }
    });
}

void PointerInput::Up(glm::vec2 at) {
    handed = at;
    engine.Post([this, at] {
        current = at;
        GameObject* held = pressed.Get();
        // Cleared before delivery, so handlers called from DeliverUp already see no pressed
        // object.
        pressed = nullptr;
        if (held) DeliverUp(*held, HitTest(at) == held && swiped <= swipeSlop);
        // Tested afresh because the handlers just called may have hidden, moved or destroyed what
        // was under the pointer.
        SetHovered(HitTest(at));
    });
}

void PointerInput::SetHovered(GameObject* object) {
    if (GameObject* old = hovered.Get(); old && old != object) {
        if (Button* button = old->GetComponent<Button>()) button->hovered = false;
    }
    hovered = object;
    if (object) {
        if (Button* button = object->GetComponent<Button>()) button->hovered = true;
    }
}

void PointerInput::DeliverDown(GameObject& object) {
    if (Button* button = object.GetComponent<Button>(); button && button->IsClickable()) button->pressed = true;
    // A zero delta moves a slider to the pressed point at once, but returns before any scrolling
    // or drag operation.
    DeliverDrag(object, glm::vec2(0.0f));
    CallOnAll(object, "OnPointerDown", {});
}

void PointerInput::DeliverDrag(GameObject& object, glm::vec2 delta) {
    const std::optional<ScreenRect> rect = UILayout::ScreenRectOf(object, screenSize);
    if (Slider* slider = object.GetComponent<Slider>(); slider && slider->isActiveAndEnabled() && rect) {
        // On a slider from 0 to 4, a pointer a quarter of the way across gives 0 + 0.25 * 4 = 1.
        const float fraction = FractionAcross(*rect, current.x);
        slider->SetValue(slider->minValue() + fraction * (slider->maxValue() - slider->minValue()));
    }
    if (delta == glm::vec2(0.0f)) return;
    if (ScrollView* scroll = object.GetComponent<ScrollView>(); scroll && scroll->isActiveAndEnabled() && rect) {
        // Subtracted so that the content follows the pointer: dragging 100 pixels left on a view
        // 400 wide adds 0.25. A drag of one view width covers the whole range, however wide the
        // content is.
        scroll->SetHorizontalPosition(scroll->horizontalPosition() - delta.x / std::max(rect->width, 1.0f));
    }
    CallOnAll(object, "OnMouseDrag", {Value(delta.x)});
    CallOnAll(object, "OnDrag", {Value(delta.x), Value(delta.y)});
    if (!object.GetComponent<Slider>() && !object.GetComponent<ScrollView>() && !HasDragOperation(object)) {
        SwipeList(object, delta);
    }
}

// Scrolls the nearest ancestor that has an active ScrollView and stops there; without one, nothing
// is scrolled and `swiped` does not grow.
void PointerInput::SwipeList(GameObject& object, glm::vec2 delta) {
    for (GameObject* o = object.parent(); o; o = o->parent()) {
        ScrollView* scroll = o->GetComponent<ScrollView>();
        if (!scroll || !scroll->isActiveAndEnabled()) continue;
        const std::optional<ScreenRect> rect = UILayout::ScreenRectOf(*o, screenSize);
        if (!rect) return;
        scroll->SetHorizontalPosition(scroll->horizontalPosition() - delta.x / std::max(rect->width, 1.0f));
        // Adds up distance, not displacement: 5 pixels right and 5 back make 10, which is past the
        // slop of 8, so the release does not click even where the press began.
        swiped += std::abs(delta.x) + std::abs(delta.y);
        if (Button* button = object.GetComponent<Button>(); button && swiped > swipeSlop) button->pressed = false;
        return;
    }
}

void PointerInput::DeliverUp(GameObject& object, bool inside) {
    // An operation or click handler may destroy the object, so this reference is checked again
    // before the object is used after such a call.
    Ref<GameObject> keep(&object);
    if (Button* button = object.GetComponent<Button>()) button->pressed = false;
    CallOnAll(object, "OnPointerUp", {});
    if (!inside || !keep.Get()) return;
    if (Button* button = object.GetComponent<Button>()) button->Click();
    if (LinkText* link = object.GetComponent<LinkText>(); link && keep.Get()) {
        const std::optional<ScreenRect> rect = UILayout::ScreenRectOf(object, screenSize);
        const std::string shown = link->VisibleText();
        if (rect && !shown.empty()) {
            // Treats the text as one line of equally wide characters filling the rectangle: with
            // 20 characters, fraction 0.5 gives index 10, and fraction 1 gives 20, cut to 19.
            const size_t index = std::min(shown.size() - 1, size_t(FractionAcross(*rect, current.x) * shown.size()));
            if (const std::string id = link->LinkAt(index); !id.empty()) link->ClickLink(id);
        }
    }
}

// Leaves `pressed`, `current` and `swiped` untouched, so a held key does not disturb a press made
// with the pointer. The reference covers an object destroyed before the closure runs.
void PointerInput::HoldOn(GameObject& object) {
    Ref<GameObject> target(&object);
    engine.Post([target] {
        if (GameObject* o = target.Get()) CallOnAll(*o, "OnPointerDown", {});
    });
}

void PointerInput::ReleaseFrom(GameObject& object) {
    Ref<GameObject> target(&object);
    engine.Post([target] {
        if (GameObject* o = target.Get()) CallOnAll(*o, "OnPointerUp", {});
    });
}
