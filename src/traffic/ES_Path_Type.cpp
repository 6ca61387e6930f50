/*
 * Registers the path's overtaking side as a named field.
 */
#include "ES_Path_Type.h"

#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<ES_Path_Type>("ES_Path_Type").Field("m_PathType", &ES_Path_Type::m_PathType);
}
