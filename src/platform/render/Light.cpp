/*
 * Maps the scene names of a Light's four fields to its members in a file-level constant.
 */
#include "Light.h"

#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<Light>("Light")
                       .Field("color", &Light::color)
                       .Field("intensity", &Light::intensity)
                       .Field("ambientColor", &Light::ambientColor)
                       .Field("shadows", &Light::shadows);
}
