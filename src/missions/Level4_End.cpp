/*
 * Closes a mission in one coroutine and logs colliders on their way to the shared trigger check.
 * The truck stays drivable for the first 1.2 s; then, with the screen dark, it is frozen and
 * hidden, the closing camera is placed, the tank gets its texture and a matching dummy truck is
 * parked. After 4.5 s the screen darkens again and the result is settled.
 */
#include "Level4_End.h"

#include "StopSequence.h"
#include "core/AllStuff.h"
#include "driving/CamRotate.h"
#include "driving/PlayerSelection.h"
#include "engine/DevLog.h"
#include "engine/TypeTable.h"
#include "levels/Level_4.h"
#include "physics/Collider.h"

namespace {
const auto table = TypeTable<Level4_End>("Level4_End")
                       .Field("isShowRatePanel", &Level4_End::isShowRatePanel)
                       .Reading("timer", &Level4_End::timer)
                       .Reading("timeSinceLastHit", &Level4_End::timeSinceLastHit)
                       .Field("container", &Level4_End::container)
                       .Field("waterEffect", &Level4_End::waterEffect)
                       .Reading("availableMissions", &Level4_End::availableMissions)
                       .Reading("original_M", &Level4_End::original_M);

// Where the copy of each of the first three truck models parks beside the tank.
Ref<GameObject> Level_4::*const dummyTruckMarks[] = {&Level_4::dummyTruck_Pos1, &Level_4::dummyTruck_Pos2,
                                                     &Level_4::dummyTruck_Pos3};
}  // namespace

void Level4_End::OnTriggerEnter(Collider& other) {
    DevLog::Info(other.gameObject().name);  // every entering collider, before any check
    // The base decides whether the collider counts as an entry; without this call the finish would
    // only log.
    Stop::OnTriggerEnter(other);
}

Routine Level4_End::SwitchControll() {
    const StopSequence s(*this);
    co_await Wait(1.2f);  // the player still drives while the screen darkens

    const long model = s.Read(&PlayerSelection::playerNum, -1);
    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.Hide(&AllStuff::miniMap);
    s.ToggleEngine();
    s.Freeze();
    s.Hide(&AllStuff::pause_Btn, &PlayerSelection::activePlayer, &AllStuff::truck_Canvas, &AllStuff::truck_Cam);
    s.StopCountdown();
    s.Show(&Level_4::lvl4Cam);
    if (auto* drift = s.ComponentOf<CamRotate>(&Level_4::lvl4Cam)) drift->SetEnabled(true);
    s.Place(&Level_4::lvl4Cam, &Level_4::camPos2);
    // When no texture is found the step is skipped, and the container is still shown with the
    // materials it already has.
    if (const Texture* texture = s.Element(&Level_4::container_M, s.Read(&Level_4::num, -1))) {
        s.ApplyTexture(&Level4_End::container, *texture, original_M);
    }
    s.Show(&Level4_End::container, &Level4_End::waterEffect);
    s.HideFirstChild();
    s.Hide(&AllStuff::dummyTruckContainer, model);
    // The table of marks has three entries, so only models 0 to 2 are parked. A model of 3, or the
    // fallback -1, skips the block instead of indexing outside the table.
    if (model >= 0 && model < 3) {
        s.Place(s.Element(&AllStuff::dummyTrucks, model), s.Need(dummyTruckMarks[model]));
        s.Show(&AllStuff::dummyTrucks, model);
    }
    // This wait and the next count real time, unlike the first one, which counts game time.
    co_await WaitReal(4.5f);

    s.Fade(UIFader::FadeOut, 1.0f, 0.0f);
    co_await WaitReal(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.UnlockNextMission(availableMissions);
    s.DeclareWin();
    s.ShowResultScreen(isShowRatePanel);
    s.Hide(&AllStuff::dummyTrucks, s.Read(&PlayerSelection::playerNum, -1));
    s.Show(&AllStuff::extraCam);
    s.EndOnWin<Level_4>();
}
