/*
 * Runs a station's scene as a coroutine that counts some waits in game time and others in real
 * time.
 */
#include "PoliceStation.h"

#include "StopSequence.h"
#include "core/AllStuff.h"
#include "engine/TypeTable.h"
#include "levels/Level_6.h"

namespace {
const auto table = TypeTable<PoliceStation>("PoliceStation")
                       .Field("playOneTime", &PoliceStation::playOneTime)
                       .Reading("timer", &PoliceStation::timer)
                       .Reading("timeSinceLastHit", &PoliceStation::timeSinceLastHit)
                       .Field("clipNum", &PoliceStation::clipNum);
}

Routine PoliceStation::SwitchControll() {
    const StopSequence s(*this);
    s.Hide(&AllStuff::pause_Btn);
    s.Halt();
    co_await Wait(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    co_await WaitReal(1.5f);

    s.OpenDialogue(&Level_6::clip, &Level_6::dialogue, clipNum);
    co_await Wait(0.5f);

    s.DriveOnTo(&Level_6::lvl6_EndPoint2, clipNum + 1);
    co_await WaitReal(7.0f);

    s.Hide(&AllStuff::dialogue_Panel);
    s.Show(&AllStuff::pause_Btn);
    s.ScoreAndFinish();
}
