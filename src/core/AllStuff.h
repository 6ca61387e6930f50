#pragma once
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <vector>

class Button;
class Text;

// The gameplay scene's registry of in-level objects (panels, cameras, props, clips)
// that the mission sequences show and hide. Every field is set in the scene; lists
// are indexed by truck model. Registers as the registry's `ref_AllStuff` when
// created, and does nothing else.
class AllStuff : public Component {
public:
    Ref<GameObject> truck_Canvas;                      // driving controls (pedals, steering, dashboard)
    Ref<GameObject> truck_Cam;                         // driving camera
    Ref<GameObject> joyStick;                          // on-screen stick walking the driver on foot
    Ref<GameObject> truckFeatures;                     // extra in-truck controls
    Ref<GameObject> dialogue_Panel;                    // where the dialogue typer writes
    Ref<GameObject> thirdPerson_Cam;                   // follows the driver on foot
    Ref<GameObject> employee;                          // the employer character
    Ref<GameObject> truck_Container;                   // parent of the drivable trucks
    Ref<GameObject> driverContainer;                   // parent of the driver characters
    std::vector<Ref<GameObject>> dummyTrucks;          // cutscene copies of each truck model
    std::vector<Ref<GameObject>> dummyTruckContainer;  // their tank trailers
    std::vector<Ref<GameObject>> dollar;               // cash props handed over
    std::vector<Ref<GameObject>> mobiles;              // the drivers' phone props
    Ref<GameObject> EmployeeDollar;
    Ref<GameObject> employeeMobile;
    Ref<GameObject> miniMap;
    Ref<GameObject> lvl_1_truck_Pos;  // where mission 1 places the drivable truck
    Ref<GameObject> gameWin_Screen;
    Ref<GameObject> Rate_Panel;
    std::vector<Ref<GameObject>> arrows;  // markers above the cutscene trucks
    Ref<GameObject> pause_Btn;
    Ref<GameObject> policeMan;
    Ref<GameObject> policeMan_Cam;
    Ref<GameObject> policeMan_Mobile;
    Ref<GameObject> policeCar;
    Ref<GameObject> extraCam;  // shown with the mission-complete screen
    Ref<GameObject> lowFuelMessage;
    Ref<GameObject> employCam;
    Ref<GameObject> employHalmet;
    Ref<GameObject> loading_Screen;  // the gameplay scene's loading screen
    Ref<GameObject> levelManager;    // carries LevelManager; level scripts play sounds on its player
    Ref<Button> skipBtn;             // the cutscene skip button
    AudioClipRef gamwWinClip;        // mission-complete music
    AudioClipRef gameLoseClip;       // mission-failed music
    Ref<Text> objectives_txt;        // the bonus-objective message line

    void Awake() override;
};
