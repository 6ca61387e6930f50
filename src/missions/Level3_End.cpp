#include "Level3_End.h"

#include "StopSequence.h"
#include "core/AllStuff.h"
#include "driving/PlayerSelection.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "levels/Level_3.h"

namespace {
const auto table = TypeTable<Level3_End>("Level3_End")
                       .Field("isShowRatePanel", &Level3_End::isShowRatePanel)
                       .Field("playOneTime", &Level3_End::playOneTime)
                       .Reading("timer", &Level3_End::timer)
                       .Reading("timeSinceLastHit", &Level3_End::timeSinceLastHit)
                       .Reading("dummy", &Level3_End::dummy)
                       .Reading("availableMissions", &Level3_End::availableMissions);
}

void Level3_End::Start() { StopSequence(*this).PointReadoutAt(); }

void Level3_End::Update() { timer += engine().clock.frameTime; }

void Level3_End::OnTriggerEnter(Collider& other) {
    const StopSequence s(*this);
    if (!s.Accepts(other, {"Truck"}, timer, timeSinceLastHit, playOneTime)) return;
    s.Enter(timer, &playOneTime);
    StartRoutine(SwitchControll());
}

Routine Level3_End::SwitchControll() {
    const StopSequence s(*this);
    s.Hide(&AllStuff::miniMap, &AllStuff::truckFeatures);
    s.ToggleEngine();
    s.Freeze();
    s.Mute();
    co_await Wait(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    dummy = s.CloseMission<Level_3>(availableMissions, isShowRatePanel);
}
