/*
 * Makes both binding lists settable from scene data by name, and lets bindings call the press and
 * release operations by name too.
 */
#include "PointerRelay.h"

#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<PointerRelay>("PointerRelay")
                       .Field("onPointerDown", &PointerRelay::onPointerDown)
                       .Field("onPointerUp", &PointerRelay::onPointerUp)
                       .Operation("OnPointerDown", &PointerRelay::OnPointerDown)
                       .Operation("OnPointerUp", &PointerRelay::OnPointerUp);
}  // namespace
