/*
 * Plays one scripted stop as a coroutine: the truck halts under black, the picture clears, a line
 * is spoken, the truck is released toward the next target, and the stop then scores and switches
 * itself off.
 */
#include "NextDestination.h"

#include "StopSequence.h"
#include "core/AllStuff.h"
#include "engine/TypeTable.h"
#include "levels/Level_8.h"

namespace {
const auto table = TypeTable<NextDestination>("NextDestination")
                       .Reading("timer", &NextDestination::timer)
                       .Reading("timeSinceLastHit", &NextDestination::timeSinceLastHit)
                       .Field("playOneTime", &NextDestination::playOneTime)
                       .Field("fuelStationNum", &NextDestination::fuelStationNum)
                       .Field("boostspeed", &NextDestination::boostspeed);
}

Routine NextDestination::SwitchControll() {
    const StopSequence s(*this);
    s.Hide(&AllStuff::pause_Btn);
    s.Halt();
    co_await Wait(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.OpenDialogue(&Level_8::clip, &Level_8::dialogue);
    co_await Wait(0.5f);

    s.DriveOnTo(&Level_8::destinations, fuelStationNum);
    co_await Wait(4.0f);

    // The truck has been free since DriveOnTo; the 4 s only keep the box open.
    s.Hide(&AllStuff::dialogue_Panel);
    s.Show(&AllStuff::pause_Btn);
    if (boostspeed) s.Boost();
    s.ScoreAndFinish();
}
