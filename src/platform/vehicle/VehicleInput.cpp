/*
 * Points `active` at the chosen source, sharing ownership only of one handed in; null changes
 * nothing.
 */
#include "VehicleInput.h"

void VehicleInput::Use(std::shared_ptr<InputSource> source) {
    if (!source) return;
    external = std::move(source);
    active = external.get();
}

void VehicleInput::Use(InputSource& source) {
    active = &source;
    external.reset();
}
