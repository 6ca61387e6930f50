/*
 * Ties the gameplay scene's named objects to C++ fields and then makes the holder reachable from
 * everywhere. The table describes the fields by name, so scene data can fill them, and Awake puts
 * the component into the GameController registry of its own engine. From then on other code goes
 * through that registry and reads the fields directly; no method here checks them or changes them.
 */
#include "AllStuff.h"

#include "GameController.h"
#include "engine/TypeTable.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {
using A = AllStuff;
// The quoted names are the contract with the scene data, so spellings such as "gamwWinClip" and
// "employHalmet" must stay as the data has them even if the members are renamed.
const auto table = TypeTable<AllStuff>("AllStuff")
                       .Field("truck_Canvas", &A::truck_Canvas)
                       .Field("truck_Cam", &A::truck_Cam)
                       .Field("joyStick", &A::joyStick)
                       .Field("truckFeatures", &A::truckFeatures)
                       .Field("dialogue_Panel", &A::dialogue_Panel)
                       .Field("thirdPerson_Cam", &A::thirdPerson_Cam)
                       .Field("employee", &A::employee)
                       .Field("truck_Container", &A::truck_Container)
                       .Field("driverContainer", &A::driverContainer)
                       .Field("dummyTrucks", &A::dummyTrucks)
                       .Field("dummyTruckContainer", &A::dummyTruckContainer)
                       .Field("dollar", &A::dollar)
                       .Field("mobiles", &A::mobiles)
                       .Field("EmployeeDollar", &A::EmployeeDollar)
                       .Field("employeeMobile", &A::employeeMobile)
                       .Field("miniMap", &A::miniMap)
                       .Field("lvl_1_truck_Pos", &A::lvl_1_truck_Pos)
                       .Field("gameWin_Screen", &A::gameWin_Screen)
                       .Field("Rate_Panel", &A::Rate_Panel)
                       .Field("arrows", &A::arrows)
                       .Field("pause_Btn", &A::pause_Btn)
                       .Field("policeMan", &A::policeMan)
                       .Field("policeMan_Cam", &A::policeMan_Cam)
                       .Field("policeMan_Mobile", &A::policeMan_Mobile)
                       .Field("policeCar", &A::policeCar)
                       .Field("extraCam", &A::extraCam)
                       .Field("lowFuelMessage", &A::lowFuelMessage)
                       .Field("employCam", &A::employCam)
                       .Field("employHalmet", &A::employHalmet)
                       .Field("loading_Screen", &A::loading_Screen)
                       .Field("levelManager", &A::levelManager)
                       .Field("skipBtn", &A::skipBtn)
                       .Field("gamwWinClip", &A::gamwWinClip)
                       .Field("gameLoseClip", &A::gameLoseClip)
                       .Field("objectives_txt", &A::objectives_txt)
                       .Order(-110);  // registered before the level bootstrap wakes the chosen mission
}  // namespace

// The assignment is unconditional: when a later gameplay scene creates its own AllStuff, that one
// replaces the earlier entry. Fields are not looked at here, so an unset one goes unnoticed until
// a reader uses it.
void AllStuff::Awake() { GameController::Instance(engine()).ref_AllStuff = this; }
