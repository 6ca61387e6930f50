/*
 * Only registers the finish and the fields it exposes; the sequence comes from the base template,
 * and the class itself adds just the hook that fills `dummy`.
 */
#include "Level3_End.h"

#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<Level3_End>("Level3_End")
                       .Field("isShowRatePanel", &Level3_End::isShowRatePanel)
                       .Field("playOneTime", &Level3_End::playOneTime)
                       .Reading("timer", &Level3_End::timer)
                       .Reading("timeSinceLastHit", &Level3_End::timeSinceLastHit)
                       .Reading("dummy", &Level3_End::dummy)
                       .Reading("availableMissions", &Level3_End::availableMissions);
}
