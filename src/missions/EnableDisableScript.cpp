/*
 * Makes both binding lists known by name to the type table; the header's inline overrides do the
 * invoking.
 */
#include "EnableDisableScript.h"

#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<EnableDisableScript>("EnableDisableScript")
                       .Field("whenIEnable", &EnableDisableScript::whenIEnable)
                       .Field("whenIDisable", &EnableDisableScript::whenIDisable);
}
