#include "PlainFinish.h"

#include "StopSequence.h"
#include "core/AllStuff.h"
#include "levels/Level_3.h"
#include "levels/Level_5.h"
#include "levels/Level_6.h"
#include "levels/Level_8.h"

template <class Script, class Delay>
Routine PlainFinish<Script, Delay>::SwitchControll() {
    const StopSequence s(*this);
    s.Hide(&AllStuff::miniMap, &AllStuff::truckFeatures);
    s.Halt();
    co_await Delay(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    ScriptHidden(s.CloseMission<Script>(availableMissions, isShowRatePanel));
}

// The plain finishes: each mission's, with the clock its wait is counted in.
template class PlainFinish<Level_3, Wait>;      // Level3_End
template class PlainFinish<Level_5, Wait>;      // Level5_End
template class PlainFinish<Level_6, Wait>;      // Level6End, in its own order
template class PlainFinish<Level_8, WaitReal>;  // level8_End
