/*
 * Plays the closing scene as one coroutine: stop the truck, cut to the cutscene camera while the
 * screen is dark, let the dummy truck reverse, then darken again and settle the result. The steps
 * between two waits run without suspending, so each swap of objects is complete before the picture
 * returns. The waits pace the scene, and the animator found in the middle is kept in a member for
 * the last step.
 */
#include "EndPoint.h"

#include "StopSequence.h"
#include "core/AllStuff.h"
#include "core/StoreKeys.h"
#include "driving/CamRotate.h"
#include "driving/PlayerSelection.h"
#include "engine/TypeTable.h"
#include "levels/Level1.h"
#include "render/Animator.h"
#include "store/PlayerPrefs.h"

namespace {
const auto table = TypeTable<EndPoint>("EndPoint")
                       .Field("isShowRatePanel", &EndPoint::isShowRatePanel)
                       .Reading("timer", &EndPoint::timer)
                       .Reading("timeSinceLastHit", &EndPoint::timeSinceLastHit)
                       .Reading("anim", &EndPoint::anim)
                       .Reading("availableMissions", &EndPoint::availableMissions);
}

Routine EndPoint::SwitchControll() {
    const StopSequence s(*this);
    s.ToggleEngine();
    s.Freeze();
    co_await WaitReal(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.Hide(&AllStuff::pause_Btn, &PlayerSelection::activePlayer, &AllStuff::truck_Canvas, &AllStuff::truck_Cam);
    s.Show(&Level1::cutScene_Cam);
    if (auto* drift = s.ComponentOf<CamRotate>(&Level1::cutScene_Cam)) drift->SetEnabled(true);
    if (CamRotate* drift = s.Need<CamRotate>()) {
        if (GameObject* lookAt = s.Need(&Level1::Cam_Rot_Pos2)) drift->target = lookAt;
    }
    s.Place(&Level1::cutScene_Cam, &Level1::camPos3);
    // With nothing stored under the key the index falls back to 0.
    s.Show(&Level1::containers, PlayerPrefs::GetInt(engine(), StoreKeys::PlayerData, 0));
    s.Show(&Level1::dummySelectedTruck);
    s.Place(&Level1::dummySelectedTruck, &Level1::reverseTruckPos);
    s.StopCountdown();
    // Kept in the member because the same animator is switched off again two waits later.
    anim = s.ComponentOf<Animator>(&Level1::dummySelectedTruck);
    if (Animator* reversing = s.Need(&EndPoint::anim)) {
        reversing->SetEnabled(true);
        reversing->SetTrigger("TruckReverse");
    }
    s.HideFirstChild();
    co_await WaitReal(5.0f);

    s.Fade(UIFader::FadeOut, 1.0f, 0.0f);
    // Gives the screen time to darken, so that the dummy truck disappears unseen.
    co_await WaitReal(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.DeclareWin();
    s.UnlockNextMission(availableMissions);
    s.Hide(&Level1::dummySelectedTruck);
    s.ShowResultScreen(isShowRatePanel);
    if (Animator* reversing = s.Need(&EndPoint::anim)) reversing->SetEnabled(false);
    s.Hide(&AllStuff::miniMap);
    s.Show(&AllStuff::extraCam);
    s.EndOnWin<Level1>();
}
