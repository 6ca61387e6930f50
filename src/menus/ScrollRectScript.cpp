/*
 * Shifts a horizontal scroll view a fixed step per frame while either of two held flags is set;
 * the press and release operations set and clear the flags, and the frame update reads them.
 */
#include "ScrollRectScript.h"

#include "core/Sequence.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"
#include "ui/ScrollView.h"

namespace {
const auto table = TypeTable<ScrollRectScript>("ScrollRectScript")
                       .Field("scrollRect", &ScrollRectScript::scrollRect)
                       .Reading("buttonDown", &ScrollRectScript::buttonDown)
                       .Reading("buttonUp", &ScrollRectScript::buttonUp)
                       .Operation("LeftDown", &ScrollRectScript::LeftDown)
                       .Operation("LeftUp", &ScrollRectScript::LeftUp)
                       .Operation("RightDown", &ScrollRectScript::RightDown)
                       .Operation("RightUp", &ScrollRectScript::RightUp);
}  // namespace

void ScrollRectScript::Awake() {
    // A view set by the scene is kept; the lookup on this object only fills an empty reference.
    if (!scrollRect) scrollRect = gameObject().GetComponent<ScrollView>();
}

void ScrollRectScript::Update() {
    if (!buttonDown && !buttonUp) return;
    ScrollView* view = Sequence(*this).Need(&ScrollRectScript::scrollRect);
    if (!view) return;
    // With both arrows held `buttonDown` wins: from 0.50 the view goes to 0.49, not 0.51.
    view->SetHorizontalPosition(view->horizontalPosition() + (buttonDown ? -step : step));
}
