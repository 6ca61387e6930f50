/*
 * Swaps the load while the screen is dark. After the single wait nothing suspends the coroutine,
 * so the objects change in the same frame as the release and the finish.
 */
#include "HelpingPoint.h"

#include "StopSequence.h"
#include "core/AllStuff.h"
#include "driving/DriverSelection.h"
#include "driving/PlayerSelection.h"
#include "engine/TypeTable.h"
#include "levels/Level_8.h"

namespace {
const auto table = TypeTable<HelpingPoint>("HelpingPoint")
                       .Reading("timer", &HelpingPoint::timer)
                       .Reading("timeSinceLastHit", &HelpingPoint::timeSinceLastHit)
                       .Field("arrow", &HelpingPoint::arrow)
                       .Field("arrow2", &HelpingPoint::arrow2);
}

Routine HelpingPoint::SwitchControll() {
    const StopSequence s(*this);
    s.Halt();
    s.Hide(&HelpingPoint::arrow2);
    co_await WaitReal(1.2f);

    // One number picks both the oil container to hide and the truck's own container to show, while
    // the dummy truck goes by the driver's number.
    const long model = s.Read(&PlayerSelection::playerNum, -1);
    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.Show(&HelpingPoint::arrow);
    s.Hide(&Level_8::oilContainer, model);
    s.Hide(&AllStuff::employee);
    s.Hide(&AllStuff::dummyTrucks, s.Read(&DriverSelection::driverNum, -1));
    s.Show(&PlayerSelection::containers, model);
    s.Show(&Level_8::destinations, 1);
    s.DriveOn();
    s.ScoreAndFinish();
}
