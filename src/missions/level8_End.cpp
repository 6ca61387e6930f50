#include "level8_End.h"

#include "StopSequence.h"
#include "core/AllStuff.h"
#include "driving/PlayerSelection.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "levels/Level_8.h"

namespace {
const auto table = TypeTable<level8_End>("level8_End")
                       .Field("isShowRatePanel", &level8_End::isShowRatePanel)
                       .Field("playOneTime", &level8_End::playOneTime)
                       .Reading("timer", &level8_End::timer)
                       .Reading("timeSinceLastHit", &level8_End::timeSinceLastHit)
                       .Reading("availableMissions", &level8_End::availableMissions);
}

void level8_End::Start() { StopSequence(*this).PointReadoutAt(); }

void level8_End::Update() { timer += engine().clock.frameTime; }

void level8_End::OnTriggerEnter(Collider& other) {
    const StopSequence s(*this);
    if (!s.Accepts(other, {"Truck"}, timer, timeSinceLastHit, playOneTime)) return;
    s.Enter(timer, &playOneTime);
    StartRoutine(SwitchControll());
}

Routine level8_End::SwitchControll() {
    const StopSequence s(*this);
    s.Hide(&AllStuff::miniMap, &AllStuff::truckFeatures);
    s.ToggleEngine();
    s.Freeze();
    s.Mute();
    co_await WaitReal(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.CloseMission<Level_8>(availableMissions, isShowRatePanel);
}
