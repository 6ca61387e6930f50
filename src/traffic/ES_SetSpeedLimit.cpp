/*
 * Registers the volume's speed limit as a named field.
 */
#include "ES_SetSpeedLimit.h"

#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<ES_SetSpeedLimit>("ES_SetSpeedLimit").Field("SpeedLimit", &ES_SetSpeedLimit::SpeedLimit);
}
