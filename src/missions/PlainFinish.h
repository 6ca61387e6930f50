#pragma once
#include "LatchedStop.h"

#include <cstdint>
#include <string>
#include <utility>

class GameObject;
template <class T>
class TypeTable;

// The finish of a mission without a closing scene (`Level3_End`, `Level5_End`,
// `level8_End`; `Level6End` in an order of its own), one visit only:
//   1. Hide `AllStuff.miniMap` and `AllStuff.truckFeatures`; halt the truck. Wait 1.2 s.
//   2. `Fade(FadeIn, 2, 0)`; close the mission (`StopSequence::CloseMission`): the
//      next mission unlocked, the win declared, the countdown stopped, the result
//      screen shown with the win music, `Script` hidden; 30 task points; finish.
// `Script` is the mission's level script; `Delay` says in what the wait of step 1 is
// counted: `Wait` (game time) or `WaitReal` (real time).
template <class Script, class Delay>
class PlainFinish : public LatchedStop {
public:
    bool isShowRatePanel = false;   // this finish may show the rate panel instead
    int32_t availableMissions = 0;  // the stored unlock value, then what was written

    Routine SwitchControll() override;

    // The type table of the plain finish `Finish`, named `name`: its fields in their
    // declared order (for a .cpp that includes engine/TypeTable.h).
    template <class Finish>
    static TypeTable<Finish> Table(std::string name) {
        return TypeTable<Finish>(std::move(name))
            .Field("isShowRatePanel", &Finish::isShowRatePanel)
            .Field("playOneTime", &Finish::playOneTime)
            .Reading("timer", &Finish::timer)
            .Reading("timeSinceLastHit", &Finish::timeSinceLastHit)
            .Reading("availableMissions", &Finish::availableMissions);
    }

    // Receives the mission script's object as it is hidden.
    virtual void ScriptHidden(GameObject*) {}
};
