/*
 * Plays the police stop as a timed opening and five steps, then gives the player the truck. Start
 * launches the opening itself; after it, each completed line brings a typer event to
 * CuttSceneIndex, which runs the step held in dialogueIdex. The fifth step switches on walk and
 * adForce, and Update moves the actors while its routine waits. justOneTime gates both the steps
 * and the walk, and is cleared at the end of the intro or by a skip. Both ways end in HandOver.
 */
#include "Level_6.h"

#include "LevelScript.h"
#include "Level_Instruction.h"
#include "audio/AudioPlayer.h"
#include "core/GameController.h"
#include "driving/DriverSelection.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/TypeTable.h"
#include "nav/NavAgent.h"
#include "render/Animator.h"

namespace {
using L = Level_6;
const auto table = TypeTable<Level_6>("Level_6")
                       .Field("levelTime", &L::levelTime)
                       .Field("level6_Cam", &L::level6_Cam)
                       .Field("level6_Cam_Pos", &L::level6_Cam_Pos)
                       .Field("policeMan_Pos", &L::policeMan_Pos)
                       .Field("policeMan_Pos2", &L::policeMan_Pos2)
                       .Field("policeMan_Pos3", &L::policeMan_Pos3)
                       .Field("driver_Pos", &L::driver_Pos)
                       .Field("driver_Pos2", &L::driver_Pos2)
                       .Field("driver_Pos3", &L::driver_Pos3)
                       .Field("truck_Pos", &L::truck_Pos)
                       .Field("employee_Pos", &L::employee_Pos)
                       .Field("employee_Pos2", &L::employee_Pos2)
                       .Field("policeCarPos1", &L::policeCarPos1)
                       .Field("policeCarPos2", &L::policeCarPos2)
                       .Field("originalTruck_Pos", &L::originalTruck_Pos)
                       .Field("lvl6_EndPoint2", &L::lvl6_EndPoint2)
                       .Field("clip1", &L::clip1)
                       .Field("clip2", &L::clip2)
                       .Field("clip3", &L::clip3)
                       .Field("clip4", &L::clip4)
                       .Field("clip5", &L::clip5)
                       .Field("dialogue1", &L::dialogue1)
                       .Field("dialogue2", &L::dialogue2)
                       .Field("dialogue3", &L::dialogue3)
                       .Field("dialogue4", &L::dialogue4)
                       .Field("dialogue5", &L::dialogue5)
                       .Field("clip", &L::clip)
                       .Field("dialogue", &L::dialogue)
                       .Reading("walk", &L::walk)
                       .Reading("adForce", &L::adForce)
                       .Reading("PoliceAnim", &L::PoliceAnim)
                       .Reading("animator", &L::animator)
                       .Reading("employee_Anim", &L::employee_Anim)
                       .Reading("policeCarAnim", &L::policeCarAnim)
                       .Reading("policeNav", &L::policeNav)
                       .Reading("employeeNav", &L::employeeNav)
                       .Reading("ac", &L::ac)
                       .Field("container_M", &L::container_M)
                       .Reading("original_M", &L::original_M)
                       .Reading("num", &L::num)
                       .Reading("dialogueIdex", &L::dialogueIdex)
                       .Reading("justOneTime", &L::justOneTime)
                       .Operation("CuttSceneIndex", &L::CuttSceneIndex)
                       .Operation("SkipScene", &L::SkipScene);
}  // namespace

void Level_6::OnEnable() {
    Level_Instruction::typerHandler(engine()).Add(*this, [this] { CuttSceneIndex(); });
}

void Level_6::OnDisable() { Level_Instruction::typerHandler(engine()).Remove(*this); }

void Level_6::Start() {
    const Sequence s(*this);
    GameController::Instance(engine()).ref_Level_6 = this;
    s.Fade(UIFader::FadeIn, 1.5f, 0.0f);
    // The opening starts here, not through the typer: CuttSceneIndex has no case 0, so events that
    // come before step 1 is armed do nothing.
    co = StartRoutine(StartLevel_2_Obj());
    ac = LevelScript::LevelAudio(s);
    LevelScript::ListenToSkip(*this);
    s.Show(&AllStuff::skipBtn);
    // Set after the opening is started, which is early enough: num is first needed for the
    // painting in step 5 or in HandOver, both behind waits. It is picked once, so the dummy truck
    // and the player's truck match.
    num = s.Pick(&Level_6::container_M);
}

void Level_6::Update() {
    // walk alone is not enough. A skip in the first 2.5 s of step 5 stops the routine before it
    // clears walk, and justOneTime then keeps the agents from being sent on.
    if (walk && justOneTime) {
        // Missing agents or the car's place were reported when the walk began.
        if (GameObject* carPlace = policeCarPos1.Get()) {
            const glm::vec3 destination = carPlace->transform.position();
            if (NavAgent* agent = policeNav.Get()) agent->SetDestination(destination);
            if (NavAgent* agent = employeeNav.Get()) agent->SetDestination(destination);
        }
    }
    if (adForce) {
        if (GameObject* driver = Driver()) {
            // Scaled by the frame time, so the drift covers the same distance at 30 frames a
            // second as at 60.
            const float step = engine().clock.frameTime;
            driver->transform.Translate(glm::vec3(driftX, 0.0f, driftZ) * step);
        }
    }
}

void Level_6::CuttSceneIndex() {
    if (!justOneTime) return;
    switch (dialogueIdex) {
        case 1:
            co = StartRoutine(AssignWait1());
            break;
        case 2:
            co = StartRoutine(AssignWait2());
            break;
        case 3:
            co = StartRoutine(AssignWait3());
            break;
        case 4:
            co = StartRoutine(AssignWait4());
            break;
        case 5:
            co = StartRoutine(AssignWait5());
            break;
        default:
            break;
    }
}

void Level_6::SkipScene() { StartRoutine(Skip()); }

// Update calls this on each frame of the drift, so a missing selection or driver quietly gives
// null and that frame passes without a move.
GameObject* Level_6::Driver() const {
    const GameController& registry = GameController::Instance(engine());
    DriverSelection* drivers = registry.ref_DriverSelection.Get();
    return drivers ? drivers->activeDriver.Get() : nullptr;
}

// The police car drives up to the driver and the employee; the officer speaks first.
Routine Level_6::StartLevel_2_Obj() {
    const Sequence s(*this);
    co_await WaitReal(0.1f);

    s.Hide(&AllStuff::truck_Cam);
    s.Show(&Level_6::level6_Cam);
    s.Place(&Level_6::level6_Cam, &Level_6::level6_Cam_Pos);
    s.Show(&AllStuff::driverContainer);
    s.Place(&DriverSelection::activeDriver, &Level_6::driver_Pos);
    animator = s.ComponentOf<Animator>(&DriverSelection::activeDriver);
    s.SetBool(&Level_6::animator, "IsTalking", true);
    s.Show(&AllStuff::employee);
    s.Place(&AllStuff::employee, &Level_6::employee_Pos);
    employee_Anim = s.ComponentOf<Animator>(&AllStuff::employee);
    s.SetBool(&Level_6::employee_Anim, "IsTalking", true);
    s.Show(&AllStuff::policeCar);
    s.Place(&AllStuff::policeCar, &Level_6::policeCarPos2);
    policeCarAnim = s.ComponentOf<Animator>(&AllStuff::policeCar);
    // The car's animator is on only for the drive up. It is switched off again before the car is
    // placed at policeCarPos1, so that its animation cannot pull the car from there.
    if (Animator* car = policeCarAnim.Get()) car->SetEnabled(true);
    s.SetTrigger(&Level_6::policeCarAnim, "changeTarget");
    co_await WaitReal(4.0f);

    s.Fade(UIFader::FadeOut, 1.0f, 0.0f);
    co_await WaitReal(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    if (Animator* car = policeCarAnim.Get()) car->SetEnabled(false);
    s.Place(&AllStuff::policeCar, &Level_6::policeCarPos1);
    s.Show(&AllStuff::policeMan);
    s.Place(&AllStuff::policeMan, &Level_6::policeMan_Pos);
    PoliceAnim = s.ComponentOf<Animator>(&AllStuff::policeMan);
    s.SetBool(&Level_6::animator, "IsTalking", false);
    s.SetBool(&Level_6::employee_Anim, "IsTalking", false);
    s.MusicVolume(0.1f);
    co_await WaitReal(1.0f);

    s.Show(&AllStuff::dialogue_Panel);
    s.Say(&Level_6::clip1, &Level_6::dialogue1);
    s.Place(&AllStuff::policeMan, &Level_6::policeMan_Pos2);
    co_await WaitReal(4.0f);

    s.SetBool(&Level_6::PoliceAnim, "Point", true);
    co_await WaitReal(1.0f);

    s.SetBool(&Level_6::PoliceAnim, "Point", false);
    s.SetBool(&Level_6::PoliceAnim, "Idle", true);
    // Only now: line 1 must still be running, or its completion found step 0 and the intro waits for the skip.
    dialogueIdex = 1;
}

Routine Level_6::AssignWait1() {
    const Sequence s(*this);
    GameObject* employee = s.Need(&AllStuff::employee);
    GameObject* facing = s.Need(&Level_6::employee_Pos2);
    // Only the rotation is taken, so the employee turns on the spot. If either object is missing,
    // the turn is dropped and the line is still said.
    if (employee && facing) employee->transform.SetRotation(facing->transform.rotation());
    s.SetBool(&Level_6::employee_Anim, "IsTalking", true);
    s.Say(&Level_6::clip2, &Level_6::dialogue2);
    dialogueIdex = 2;
    // This step has no wait, and co_return is what makes the body a coroutine, so it can be
    // started and kept in co like the others.
    co_return;
}

Routine Level_6::AssignWait2() {
    const Sequence s(*this);
    s.Play(&Level_6::PoliceAnim, "Talking");
    // The gesture leads the line by a second. dialogueIdex still says 2 meanwhile and moves on
    // together with the line.
    co_await WaitReal(1.0f);

    s.Place(&AllStuff::policeMan, &Level_6::policeMan_Pos3);
    s.Say(&Level_6::clip3, &Level_6::dialogue3);
    dialogueIdex = 3;
}

Routine Level_6::AssignWait3() {
    const Sequence s(*this);
    s.SetBool(&Level_6::PoliceAnim, "Idle", true);
    s.Place(&DriverSelection::activeDriver, &Level_6::driver_Pos2);
    s.SetBool(&Level_6::animator, "IsTalking", true);
    s.Say(&Level_6::clip4, &Level_6::dialogue4);
    dialogueIdex = 4;
    co_return;
}

Routine Level_6::AssignWait4() {
    const Sequence s(*this);
    s.SetBool(&Level_6::animator, "IsTalking", false);
    s.Play(&Level_6::PoliceAnim, "Talking");
    co_await WaitReal(0.5f);

    s.Say(&Level_6::clip5, &Level_6::dialogue5);
    // Step 5 speaks no line, so the completion of this one is the last event the intro needs.
    dialogueIdex = 5;
}

// Officer and employee walk off to the police car; the camera takes the driver's view.
Routine Level_6::AssignWait5() {
    const Sequence s(*this);
    const int32_t d = LevelScript::TruckIndex(engine());
    s.Hide(&AllStuff::dialogue_Panel);
    s.SetTrigger(&Level_6::employee_Anim, "IsWalking");
    s.SetBool(&Level_6::PoliceAnim, "IsWalking", true);
    s.SetBool(&Level_6::animator, "IsWalking", true);
    // No wait lies between these flags and the lookup of the agents below, so Update first sees
    // walk with the agents already fetched.
    walk = true;
    adForce = true;
    policeNav = s.ComponentOf<NavAgent>(&AllStuff::policeMan);
    employeeNav = s.ComponentOf<NavAgent>(&AllStuff::employee);
    if (NavAgent* agent = policeNav.Get()) agent->SetEnabled(true);
    if (NavAgent* agent = employeeNav.Get()) agent->SetEnabled(true);
    s.Need(&Level_6::policeCarPos1);  // said once here, not every frame of the walk
    s.Place(&DriverSelection::activeDriver, &Level_6::driver_Pos3);
    s.Show(&AllStuff::dummyTrucks, d);
    s.Place(s.Element(&AllStuff::dummyTrucks, d), &Level_6::truck_Pos);
    s.Show(&AllStuff::dummyTruckContainer, d);
    LevelScript::PaintContainer(s, s.Element(&AllStuff::dummyTruckContainer, d), *this);
    co_await WaitReal(1.5f);

    s.Hide(&Level_6::level6_Cam);
    s.Show(&AllStuff::thirdPerson_Cam);
    co_await WaitReal(1.0f);

    walk = false;  // the agents walk on to their last destination
    // adForce stays on through this wait and the fade, so the driver drifts for about 1.5 + 1 + 6
    // + 1.2 = 9.7 s.
    co_await WaitReal(6.0f);

    s.Fade(UIFader::FadeOut, 1.0f, 0.0f);
    co_await WaitReal(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    adForce = false;
    s.Hide(&AllStuff::skipBtn);
    HandOver(s);
    // dialogueIdex stays at 5, so this flag is what keeps a later typer event from running step 5
    // again.
    justOneTime = false;
}

// Stops the intro wherever it is. Its wait is game time, unlike the intro's.
Routine Level_6::Skip() {
    const Sequence s(*this);
    // Comes first, so that a completion raised by stopping the line starts no step and Update
    // stops sending the agents.
    justOneTime = false;
    LevelScript::ClickSound(s);
    // co is the opening or the latest step; left suspended, it would wake after the skip and carry
    // on with its lines and cameras.
    StopRoutine(co);
    LevelScript::StopLine(s);
    if (AudioPlayer* voice = s.Need(&Level_6::ac)) voice->Stop();
    s.Hide(&AllStuff::skipBtn, &AllStuff::dialogue_Panel);
    s.Fade(UIFader::FadeOut, 1.0f, 0.0f);
    co_await Wait(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    // The stopped routine can no longer clear this, and Update would go on pushing the driver.
    adForce = false;
    HandOver(s);
}

// Everybody of the intro leaves the picture and the player gets the truck.
void Level_6::HandOver(const Sequence& s) {
    // Runs in one go, without a wait. A skip can come before the dummy truck or the third-person
    // camera has been shown, so both are hidden whatever the intro had reached.
    s.Hide(&AllStuff::driverContainer);
    s.Hide(&AllStuff::dummyTrucks, LevelScript::TruckIndex(engine()));
    s.Hide(&AllStuff::policeMan, &AllStuff::policeCar, &AllStuff::employee, &AllStuff::thirdPerson_Cam);
    s.Show(&AllStuff::truck_Cam, &AllStuff::truck_Canvas, &AllStuff::truck_Container);
    s.Place(&PlayerSelection::activePlayer, &Level_6::originalTruck_Pos);
    GameObject* container = s.TruckContainer();
    Sequence::SetShown(container, true);
    LevelScript::PaintContainer(s, container, *this);
    s.Show(&PlayerSelection::activePlayer, &AllStuff::miniMap);
    s.MapFollows(&PlayerSelection::activePlayer);
    s.Show(&Level_6::lvl6_EndPoint2, 0);
    // The countdown starts only now, so neither the intro nor the skip uses up the player's time.
    LevelScript::StartTimer(s, levelTime);
    s.Show(&AllStuff::truckFeatures, &AllStuff::pause_Btn);
    LevelScript::SetFuelBurnRate(s, 0.5f);
    s.MusicVolume(0.3f);
    // 14 s for 80 gold, then 240 s for 50, in the speed-then-crash order of Level_3's table.
    s.BonusObjectives(14.0f, 80, 240.0f, 50);
}
