/*
 * Replaces the inherited sequence with one that waits before it halts the truck, then leaves the
 * result and the ending to CloseMission.
 */
#include "Level6End.h"

#include "StopSequence.h"
#include "core/AllStuff.h"
#include "engine/TypeTable.h"
#include "levels/Level_6.h"

namespace {
const auto table = Level6End::Table<Level6End>("Level6End");
}

Routine Level6End::SwitchControll() {
    const StopSequence s(*this);
    co_await Wait(1.2f);  // the player still drives while the screen darkens

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.Hide(&AllStuff::miniMap, &AllStuff::truckFeatures);
    s.Halt();
    s.CloseMission<Level_6>(availableMissions, isShowRatePanel);
}
