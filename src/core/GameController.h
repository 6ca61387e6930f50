#pragma once
#include "Singleton.h"
#include "engine/Ref.h"

#include <cstdint>

class AllStuff;
class CamRotate;
class Constants;
class Daily_Reward;
class DriverSelection;
class GameScreen;
class Level1;
class LevelManager;
class Level_2;
class Level_3;
class Level_4;
class Level_5;
class Level_6;
class Level_8;
class Level_Instruction;
class MeasureDistance;
class MiniMap;
class MissionSelection;
class PlayerSelection;
class SoundController;
class Timer;
class TopBar;
class Truck_Selection;
class UIFader;

// The registry through which components find each other: each important component
// writes itself into its field at a fixed moment (when its object is created, when
// it starts, or each time it is enabled) and everyone else reads it here. Reached as
// `Singleton<GameController>::Instance()`; it owns none of the components it points
// to, and a field whose component was destroyed reads as absent.
// `levelNum` and `ref_Screen_Index` carry the menus' choices across scene loads.
class GameController : public Singleton<GameController> {
public:
    Ref<SoundController> ref_soundController;
    Ref<Constants> ref_Constants;
    Ref<PlayerSelection> ref_PlayerSelection;
    Ref<AllStuff> ref_AllStuff;
    Ref<Timer> ref_Timer;
    Ref<Level_Instruction> ref_Level_Instruction;
    Ref<DriverSelection> ref_DriverSelection;
    Ref<MiniMap> ref_MiniMap;
    Ref<Level1> ref_level1;
    Ref<Level_2> ref_level_2;
    Ref<CamRotate> ref_CamRotate;
    Ref<LevelManager> ref_LevelManager;
    Ref<GameScreen> ref_GameScreen;
    Ref<Level_3> ref_Level_3;
    Ref<Level_4> ref_Level_4;
    Ref<Level_5> ref_Level_5;
    Ref<Level_6> ref_Level_6;
    Ref<Level_8> ref_level_8;
    Ref<MissionSelection> ref_MissionSelection;
    Ref<Truck_Selection> ref_TruckSelection;
    Ref<TopBar> ref_TopBar;
    Ref<Daily_Reward> ref_Daily_Reward;
    Ref<MeasureDistance> ref_measureDistance;
    Ref<UIFader> ref_UIFader;

    // 0-based index of the mission to play (after a win: of the next one).
    int32_t levelNum = 0;
    // The menu screen the menu scene opens: 1 the truck showroom, else the main menu.
    int32_t ref_Screen_Index = 0;
};
