/*
 * Registers the finish through the table its base template provides.
 */
#include "Level5_End.h"

#include "engine/TypeTable.h"

namespace {
const auto table = Level5_End::Table<Level5_End>("Level5_End");
}
