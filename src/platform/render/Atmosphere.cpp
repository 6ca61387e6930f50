/*
 * Makes the sky and fog settings readable and writable by name through the type table; the
 * defaults come from the class itself.
 */
#include "Atmosphere.h"

#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<Atmosphere>("Atmosphere")
                       .Field("skyColor", &Atmosphere::skyColor)
                       .Field("horizonColor", &Atmosphere::horizonColor)
                       .Field("fogColor", &Atmosphere::fogColor)
                       .Field("fogStart", &Atmosphere::fogStart)
                       .Field("fogEnd", &Atmosphere::fogEnd);
}
