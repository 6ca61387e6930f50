/*
 * Opens a delivery mission: the surroundings are set at once, and half a second later a routine
 * gives the player the truck with a picked texture while the first line is said. Only the waits
 * pace it; the end of the line triggers nothing here. One class serves several missions, with
 * levelNum choosing the bonus figures.
 */
#include "Level_3.h"

#include "LevelScript.h"
#include "core/GameController.h"
#include "engine/TypeTable.h"

#include <array>

namespace {
using L = Level_3;
const auto table = TypeTable<Level_3>("Level_3")
                       .Field("level_Time", &L::level_Time)
                       .Field("truck_Pos", &L::truck_Pos)
                       .Field("dropPoints", &L::dropPoints)
                       .Field("initialDialogue", &L::initialDialogue)
                       .Field("initialClip", &L::initialClip)
                       .Field("dialogue2", &L::dialogue2)
                       .Field("clip2", &L::clip2)
                       .Field("city", &L::city)
                       .Field("offRoad", &L::offRoad)
                       .Field("switchEnvironment", &L::switchEnvironment)
                       .Field("container_M", &L::container_M)
                       .Reading("original_M", &L::original_M)
                       .Field("levelNum", &L::levelNum)
                       .Reading("num", &L::num);

// The bonus objectives of each delivery mission.
struct Bonus {
    int32_t mission;
    float speedSeconds;
    int32_t speedGold;
    float crashSeconds;
    int32_t crashGold;
};
// A mission number may appear only once, as the loop in StartLevel_2_Obj does not stop at its
// first match; a levelNum without a row arms nothing.
constexpr std::array<Bonus, 4> bonuses{{
    {3, 10.0f, 70, 120.0f, 50},
    {7, 10.0f, 50, 120.0f, 70},
    {9, 15.0f, 100, 300.0f, 80},
    {10, 15.0f, 100, 300.0f, 100},
}};
}  // namespace

void Level_3::Start() {
    const Sequence s(*this);
    // Both objects are set in either case, so the result does not depend on how the scene was
    // saved.
    if (switchEnvironment) {
        s.Show(&Level_3::city);
        s.Hide(&Level_3::offRoad);
    } else {
        s.Hide(&Level_3::city);
        s.Show(&Level_3::offRoad);
    }
    GameController::Instance(engine()).ref_Level_3 = this;
    s.Fade(UIFader::FadeIn, 1.5f, 0.5f);
    StartRoutine(StartLevel_2_Obj());
}

// Half a second in, the truck is the player's with a freshly painted tank.
Routine Level_3::StartLevel_2_Obj() {
    const Sequence s(*this);
    co_await Wait(0.5f);

    s.Show(&AllStuff::dialogue_Panel);
    s.Say(&Level_3::initialClip, &Level_3::initialDialogue);
    LevelScript::ShowTruckAt(s, &Level_3::truck_Pos);
    LevelScript::SetFuelBurnRate(s, 0.3f);
    // Stored before *this goes to PaintContainer, which would otherwise be handed the old num.
    num = s.Pick(&Level_3::container_M);
    LevelScript::PaintContainer(s, s.TruckContainer(), *this);
    s.Show(&AllStuff::truck_Cam, &AllStuff::truck_Canvas, &AllStuff::miniMap);
    s.MapFollows(&PlayerSelection::activePlayer);
    s.Show(&AllStuff::truckFeatures);
    LevelScript::StartTimer(s, level_Time);
    s.Show(&Level_3::dropPoints, 0);
    co_await Wait(5.0f);

    s.Show(&AllStuff::pause_Btn);
    s.Hide(&AllStuff::dialogue_Panel);
    // With levelNum 9 the third row matches, giving BonusObjectives(15, 100, 300, 80).
    for (const Bonus& bonus : bonuses) {
        if (bonus.mission == levelNum) {
            s.BonusObjectives(bonus.speedSeconds, bonus.speedGold, bonus.crashSeconds, bonus.crashGold);
        }
    }
}
