#include "Level5_End.h"

#include "StopSequence.h"
#include "core/AllStuff.h"
#include "driving/PlayerSelection.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "levels/Level_5.h"

namespace {
const auto table = TypeTable<Level5_End>("Level5_End")
                       .Field("isShowRatePanel", &Level5_End::isShowRatePanel)
                       .Field("playOneTime", &Level5_End::playOneTime)
                       .Reading("timer", &Level5_End::timer)
                       .Reading("timeSinceLastHit", &Level5_End::timeSinceLastHit)
                       .Reading("availableMissions", &Level5_End::availableMissions);
}

void Level5_End::Start() { StopSequence(*this).PointReadoutAt(); }

void Level5_End::Update() { timer += engine().clock.frameTime; }

void Level5_End::OnTriggerEnter(Collider& other) {
    const StopSequence s(*this);
    if (!s.Accepts(other, {"Truck"}, timer, timeSinceLastHit, playOneTime)) return;
    s.Enter(timer, &playOneTime);
    StartRoutine(SwitchControll());
}

Routine Level5_End::SwitchControll() {
    const StopSequence s(*this);
    s.Hide(&AllStuff::miniMap, &AllStuff::truckFeatures);
    s.ToggleEngine();
    s.Freeze();
    s.Mute();
    co_await Wait(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.CloseMission<Level_5>(availableMissions, isShowRatePanel);
}
