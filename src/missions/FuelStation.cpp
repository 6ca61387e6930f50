/*
 * Runs one pump visit as a single coroutine: halt the truck, start the pump sound and the nozzle
 * stream, play a line, and release the truck toward the next drop point while the line goes on.
 * All waits count game time. Sound and stream are both started and stopped here, 1.2 + 0.5 + 4.0 =
 * 5.7 s apart.
 */
#include "FuelStation.h"

#include "StopSequence.h"
#include "audio/AudioPlayer.h"
#include "core/AllStuff.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"
#include "levels/Level_3.h"
#include "render/ParticleEmitter.h"

namespace {
const auto table = TypeTable<FuelStation>("FuelStation")
                       .Reading("timer", &FuelStation::timer)
                       .Reading("timeSinceLastHit", &FuelStation::timeSinceLastHit)
                       .Field("playOneTime", &FuelStation::playOneTime)
                       .Field("nozzle", &FuelStation::nozzle)
                       .Field("fuelStationNum", &FuelStation::fuelStationNum)
                       .Field("boostSpeed", &FuelStation::boostSpeed)
                       .Field("arrow", &FuelStation::arrow);
}

Routine FuelStation::SwitchControll() {
    const StopSequence s(*this);
    s.Hide(&AllStuff::pause_Btn);
    s.Halt();
    // The result is tested before each use, so a station without an audio player goes through the
    // same steps silently.
    const Ref<AudioPlayer> pump = gameObject().GetComponent<AudioPlayer>();  // the pump, while the tank fills
    if (pump.Get()) pump.Get()->Play();
    if (ParticleEmitter* stream = nozzle.Get()) stream->emitting = true;
    co_await Wait(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.OpenDialogue(&Level_3::clip2, &Level_3::dialogue2);
    co_await Wait(0.5f);

    s.DriveOnTo(&Level_3::dropPoints, fuelStationNum);
    co_await Wait(4.0f);

    if (pump.Get()) pump.Get()->Stop();
    s.Hide(&AllStuff::dialogue_Panel);
    if (ParticleEmitter* stream = nozzle.Get()) stream->emitting = false;
    s.Show(&AllStuff::pause_Btn);
    if (boostSpeed) {
        // The truck was released 4 s earlier, so the boost can reach it while it is already
        // driving.
        s.Boost();
        s.Hide(&FuelStation::arrow);
    }
    s.ScoreAndFinish();
}
