#pragma once
#include "Singleton.h"
#include "engine/Ref.h"

#include <cstdint>
#include <type_traits>
#include <utility>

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
// `GameController::Instance(engine())`; it owns none of the components it points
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

    // The field that holds the registered component of type C (C may be only
    // declared), or nullptr (of type std::nullptr_t) for a type the registry has none of.
    template <class C>
    auto Slot();
    template <class C>
    static constexpr bool Holds() {
        return !std::is_same_v<decltype(std::declval<GameController&>().Slot<C>()), std::nullptr_t>;
    }
};

template <class C>
auto GameController::Slot() {
    if constexpr (std::is_same_v<C, SoundController>)
        return &ref_soundController;
    else if constexpr (std::is_same_v<C, Constants>)
        return &ref_Constants;
    else if constexpr (std::is_same_v<C, PlayerSelection>)
        return &ref_PlayerSelection;
    else if constexpr (std::is_same_v<C, AllStuff>)
        return &ref_AllStuff;
    else if constexpr (std::is_same_v<C, Timer>)
        return &ref_Timer;
    else if constexpr (std::is_same_v<C, Level_Instruction>)
        return &ref_Level_Instruction;
    else if constexpr (std::is_same_v<C, DriverSelection>)
        return &ref_DriverSelection;
    else if constexpr (std::is_same_v<C, MiniMap>)
        return &ref_MiniMap;
    else if constexpr (std::is_same_v<C, Level1>)
        return &ref_level1;
    else if constexpr (std::is_same_v<C, Level_2>)
        return &ref_level_2;
    else if constexpr (std::is_same_v<C, CamRotate>)
        return &ref_CamRotate;
    else if constexpr (std::is_same_v<C, LevelManager>)
        return &ref_LevelManager;
    else if constexpr (std::is_same_v<C, GameScreen>)
        return &ref_GameScreen;
    else if constexpr (std::is_same_v<C, Level_3>)
        return &ref_Level_3;
    else if constexpr (std::is_same_v<C, Level_4>)
        return &ref_Level_4;
    else if constexpr (std::is_same_v<C, Level_5>)
        return &ref_Level_5;
    else if constexpr (std::is_same_v<C, Level_6>)
        return &ref_Level_6;
    else if constexpr (std::is_same_v<C, Level_8>)
        return &ref_level_8;
    else if constexpr (std::is_same_v<C, MissionSelection>)
        return &ref_MissionSelection;
    else if constexpr (std::is_same_v<C, Truck_Selection>)
        return &ref_TruckSelection;
    else if constexpr (std::is_same_v<C, TopBar>)
        return &ref_TopBar;
    else if constexpr (std::is_same_v<C, Daily_Reward>)
        return &ref_Daily_Reward;
    else if constexpr (std::is_same_v<C, MeasureDistance>)
        return &ref_measureDistance;
    else if constexpr (std::is_same_v<C, UIFader>)
        return &ref_UIFader;
    else
        return nullptr;
}
