#include "Level5_GasStation.h"

#include "StopSequence.h"
#include "core/AllStuff.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "levels/Level_5.h"

namespace {
const auto table = TypeTable<Level5_GasStation>("Level5_GasStation")
                       .Field("playOneTime", &Level5_GasStation::playOneTime)
                       .Reading("timer", &Level5_GasStation::timer)
                       .Reading("timeSinceLastHit", &Level5_GasStation::timeSinceLastHit)
                       .Field("clipNum", &Level5_GasStation::clipNum);
}

void Level5_GasStation::Start() { StopSequence(*this).PointReadoutAt(); }

void Level5_GasStation::Update() { timer += engine().clock.frameTime; }

void Level5_GasStation::OnTriggerEnter(Collider& other) {
    const StopSequence s(*this);
    if (!s.Accepts(other, {"Truck"}, timer, timeSinceLastHit, playOneTime)) return;
    s.Enter(timer, &playOneTime);
    StartRoutine(SwitchControll());
}

Routine Level5_GasStation::SwitchControll() {
    const StopSequence s(*this);
    co_await Wait(1.2f);  // the player still drives while the screen darkens

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.Hide(&AllStuff::pause_Btn);
    s.ToggleEngine();
    s.Freeze();
    s.Mute();
    co_await Wait(1.0f);

    s.Show(&AllStuff::dialogue_Panel);
    s.Say(&Level_5::clips, &Level_5::dialogues, clipNum);
    co_await Wait(0.5f);

    s.ToggleEngine();
    s.Release();
    s.RestoreEngineSound();
    s.Show(&Level_5::lvl5_EndPoint, clipNum + 1);
    co_await Wait(4.0f);

    s.Hide(&AllStuff::dialogue_Panel);
    s.Show(&AllStuff::pause_Btn);
    s.Score();
    s.Finish();
}
