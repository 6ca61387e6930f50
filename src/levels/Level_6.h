#pragma once
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "render/Material.h"
#include "render/Texture.h"

#include <cstdint>
#include <string>
#include <vector>

class Animator;
class Sequence;
class AudioPlayer;
class NavAgent;

// Mission 6's script: a police car drives up to the driver and the employee, five
// lines are exchanged with the officer, officer and employee walk off to the car
// while the camera takes the driver's view, and after a fade the player gets the
// truck. The opening runs from its own start; lines 2 to 5 and the walk follow the
// typer's completions only while `justOneTime` holds, so the police station's later
// lines restart nothing. Registers as the registry's `ref_Level_6` when it starts.
class Level_6 : public Component {
public:
    float levelTime = 0.0f;  // seconds of countdown
    Ref<GameObject> level6_Cam;
    Ref<GameObject> level6_Cam_Pos;
    Ref<GameObject> policeMan_Pos, policeMan_Pos2, policeMan_Pos3;
    Ref<GameObject> driver_Pos, driver_Pos2, driver_Pos3;
    Ref<GameObject> truck_Pos;  // the dummy truck's place during the walk
    Ref<GameObject> employee_Pos, employee_Pos2;
    Ref<GameObject> policeCarPos1;  // where the car parks and the walkers go
    Ref<GameObject> policeCarPos2;
    Ref<GameObject> originalTruck_Pos;
    std::vector<Ref<GameObject>> lvl6_EndPoint2;
    AudioClipRef clip1, clip2, clip3, clip4, clip5;
    std::string dialogue1, dialogue2, dialogue3, dialogue4, dialogue5;
    std::vector<AudioClipRef> clip;  // police-station lines, by the stop's clipNum
    std::vector<std::string> dialogue;
    bool walk = false;     // steer officer and employee to policeCarPos1 every frame
    bool adForce = false;  // drift the driver every frame
    Ref<Animator> PoliceAnim;
    Ref<Animator> animator;  // the driver's
    Ref<Animator> employee_Anim;
    Ref<Animator> policeCarAnim;
    Ref<NavAgent> policeNav;
    Ref<NavAgent> employeeNav;
    RoutineHandle co;     // the running intro step
    Ref<AudioPlayer> ac;  // AllStuff.levelManager's player
    std::vector<Texture> container_M;
    std::vector<Material> original_M;  // run time
    int32_t num = 0;                   // run time, picked when it starts
    int32_t dialogueIdex = 0;          // the next dialogue step, 0 to 5
    bool justOneTime = true;           // the intro is still running

    // The driver's drift while `adForce` holds, world units per second.
    static constexpr float driftX = -0.4f, driftZ = -0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // The typer's event: while `justOneTime`, runs step `dialogueIdex` (1 to 5).
    void CuttSceneIndex();
    // The skip button's sequence, for a control of the scene.
    void SkipScene();

private:
    Routine StartLevel_2_Obj();
    Routine AssignWait1();
    Routine AssignWait2();
    Routine AssignWait3();
    Routine AssignWait4();
    Routine AssignWait5();
    Routine Skip();
    void HandOver(const Sequence& s);
    // The walking driver character, or null (reported by the steps that place it).
    GameObject* Driver() const;
};
