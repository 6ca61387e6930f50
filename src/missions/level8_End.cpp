/*
 * Registers `level8_End` under its own name in the type table.
 */
#include "level8_End.h"

#include "engine/TypeTable.h"

namespace {
const auto table = level8_End::Table<level8_End>("level8_End");
}
