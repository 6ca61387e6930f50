/*
 * Hands play over from the walking driver to the truck. Enter restarts the timer and cuts to
 * black; after 1.2 s the coroutine swaps the driver's objects for the truck's, starts the
 * countdown and deactivates the trigger.
 */
#include "Trigger.h"

#include "StopSequence.h"
#include "core/AllStuff.h"
#include "driving/DriverSelection.h"
#include "driving/PlayerSelection.h"
#include "engine/TypeTable.h"
#include "levels/Level1.h"
#include "levels/LevelScript.h"

namespace {
const auto table = TypeTable<Trigger>("Trigger")
                       .Reading("timer", &Trigger::timer)
                       .Reading("timeSinceLastHit", &Trigger::timeSinceLastHit);

// Mission 1's bonus objectives, armed when the driver boards.
constexpr float speedRewardSeconds = 8.0f;
constexpr int32_t speedRewardGold = 50;
constexpr float crashRewardSeconds = 10.0f;
constexpr int32_t crashRewardGold = 60;
}  // namespace

// The readout is left alone; the scene hides the marker.
void Trigger::Enter() {
    // With no latch, this reset is what bars a second entry: the default 2 s arming delay outlasts
    // the 1.2 s before Finish at normal game speed.
    timer = 0.0f;
    CutToScene();
}

Routine Trigger::SwitchControll() {
    const StopSequence s(*this);
    co_await WaitReal(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.HideFirstChild();
    s.Show(&AllStuff::truck_Container);
    // Placed before it is shown, so the truck appears at its starting position.
    s.Place(&PlayerSelection::activePlayer, &AllStuff::lvl_1_truck_Pos);
    s.Show(&PlayerSelection::activePlayer, &AllStuff::truck_Canvas, &AllStuff::truck_Cam);
    s.Hide(&AllStuff::joyStick);
    s.Show(&AllStuff::truckFeatures);
    s.Hide(&DriverSelection::activeDriver, &AllStuff::thirdPerson_Cam);
    s.Hide(&Level1::dummySelectedTruck, &Level1::dummySelectedArrow);
    s.MapFollows(&PlayerSelection::activePlayer);
    s.Show(&Level1::endPoint);
    // Without a level time no countdown starts, but the bonus objectives are still armed.
    if (const float* levelTime = s.Value(&Level1::levelTime)) LevelScript::StartTimer(s, *levelTime);
    s.BonusObjectives(speedRewardSeconds, speedRewardGold, crashRewardSeconds, crashRewardGold);
    s.Finish();
}
