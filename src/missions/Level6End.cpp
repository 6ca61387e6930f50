#include "Level6End.h"

#include "StopSequence.h"
#include "core/AllStuff.h"
#include "driving/PlayerSelection.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "levels/Level_6.h"

namespace {
const auto table = TypeTable<Level6End>("Level6End")
                       .Field("isShowRatePanel", &Level6End::isShowRatePanel)
                       .Field("playOneTime", &Level6End::playOneTime)
                       .Reading("timer", &Level6End::timer)
                       .Reading("timeSinceLastHit", &Level6End::timeSinceLastHit)
                       .Reading("availableMissions", &Level6End::availableMissions);
}

void Level6End::Start() { StopSequence(*this).PointReadoutAt(); }

void Level6End::Update() { timer += engine().clock.frameTime; }

void Level6End::OnTriggerEnter(Collider& other) {
    const StopSequence s(*this);
    if (!s.Accepts(other, {"Truck"}, timer, timeSinceLastHit, playOneTime)) return;
    s.Enter(timer, &playOneTime);
    StartRoutine(SwitchControll());
}

Routine Level6End::SwitchControll() {
    const StopSequence s(*this);
    co_await Wait(1.2f);  // the player still drives while the screen darkens

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.Hide(&AllStuff::miniMap, &AllStuff::truckFeatures);
    s.ToggleEngine();
    s.Freeze();
    s.Mute();
    s.CloseMission<Level_6>(availableMissions, isShowRatePanel);
}
