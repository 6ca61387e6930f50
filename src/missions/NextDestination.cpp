#include "NextDestination.h"

#include "StopSequence.h"
#include "core/AllStuff.h"
#include "engine/Engine.h"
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

void NextDestination::Start() { StopSequence(*this).PointReadoutAt(); }

void NextDestination::Update() { timer += engine().clock.frameTime; }

void NextDestination::OnTriggerEnter(Collider& other) {
    const StopSequence s(*this);
    if (!s.Accepts(other, {"Truck"}, timer, timeSinceLastHit, playOneTime)) return;
    s.Enter(timer, &playOneTime);
    StartRoutine(SwitchControll());
}

Routine NextDestination::SwitchControll() {
    const StopSequence s(*this);
    s.Hide(&AllStuff::pause_Btn);
    s.ToggleEngine();
    s.Freeze();
    s.Mute();
    co_await Wait(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.Show(&AllStuff::dialogue_Panel);
    s.Say(&Level_8::clip, &Level_8::dialogue);
    co_await Wait(0.5f);

    s.ToggleEngine();
    s.Release();
    s.RestoreEngineSound();
    s.Show(&Level_8::destinations, fuelStationNum);
    co_await Wait(4.0f);

    s.Hide(&AllStuff::dialogue_Panel);
    s.Show(&AllStuff::pause_Btn);
    if (boostspeed) s.Boost();
    s.Score();
    s.Finish();
}
