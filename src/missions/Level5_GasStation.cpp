/*
 * Runs one refuelling visit as a coroutine paced in game time: darken, halt the truck, run the
 * nozzle stream, say the station's line and release the truck half a second later. Stream and
 * dialogue panel stay on for 4 s after the release, and the score comes last.
 */
#include "Level5_GasStation.h"

#include "StopSequence.h"
#include "core/AllStuff.h"
#include "engine/TypeTable.h"
#include "levels/Level_5.h"
#include "render/ParticleEmitter.h"

namespace {
const auto table = TypeTable<Level5_GasStation>("Level5_GasStation")
                       .Field("playOneTime", &Level5_GasStation::playOneTime)
                       .Field("nozzle", &Level5_GasStation::nozzle)
                       .Reading("timer", &Level5_GasStation::timer)
                       .Reading("timeSinceLastHit", &Level5_GasStation::timeSinceLastHit)
                       .Field("clipNum", &Level5_GasStation::clipNum);
}

Routine Level5_GasStation::SwitchControll() {
    const StopSequence s(*this);
    co_await Wait(1.2f);  // the player still drives while the screen darkens

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.Hide(&AllStuff::pause_Btn);
    s.Halt();
    if (ParticleEmitter* stream = nozzle.Get()) stream->emitting = true;
    co_await Wait(1.0f);

    s.OpenDialogue(&Level_5::clips, &Level_5::dialogues, clipNum);
    co_await Wait(0.5f);

    s.DriveOnTo(&Level_5::lvl5_EndPoint, clipNum + 1);
    co_await Wait(4.0f);

    s.Hide(&AllStuff::dialogue_Panel);
    if (ParticleEmitter* stream = nozzle.Get()) stream->emitting = false;
    s.Show(&AllStuff::pause_Btn);
    s.ScoreAndFinish();
}
