/*
 * Offers the scroll position to scenes as a property that writes through the same clamping setter
 * as drags, so 1.3 is stored as 1.
 */
#include "ScrollView.h"

#include "engine/TypeTable.h"

#include <algorithm>

namespace {
const auto table = TypeTable<ScrollView>("ScrollView")
                       .Property<float>(
                           "horizontalPosition", [](const ScrollView& s) { return s.horizontalPosition(); },
                           [](ScrollView& s, float v) { s.SetHorizontalPosition(v); });
}

void ScrollView::SetHorizontalPosition(float value) { position = std::clamp(value, 0.0f, 1.0f); }
