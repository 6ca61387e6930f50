#pragma once
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

class Animator;
class Sequence;
class AudioPlayer;

// Mission 8's script, off-road: the driver, by the parked dummy truck, takes a
// phone call from the employee (two typed lines), then gets the truck with the
// mission's oil container. The call runs from its own start; line 2 and the
// hand-over follow the typer's completions only while `justOneTime` holds, so the
// next-destination line later restarts nothing. Registers as `ref_level_8` when it starts.
class Level_8 : public Component {
public:
    float levelTime = 0.0f;  // seconds of countdown
    Ref<GameObject> dummyTruckPos;
    Ref<GameObject> dummyTruckPos2;  // where the dummy truck stays from the hand-over on
    Ref<GameObject> truck_Pos;
    Ref<GameObject> cam_Pos1;
    Ref<GameObject> lvl8_cam;
    Ref<GameObject> driver_Pos;
    Ref<GameObject> employee_Pos, employee_Pos2;
    Ref<Animator> animator;       // the driver's, run time
    Ref<Animator> employee_Anim;  // run time
    AudioClipRef clip1, clip2;
    std::string dialogue1, dialogue2;
    Ref<GameObject> city;
    Ref<GameObject> offRoad;
    std::vector<Ref<GameObject>> oilContainer;  // by truck index
    std::vector<Ref<GameObject>> destinations;  // [0] shown at the hand-over
    AudioClipRef clip;                          // the next-destination line
    std::string dialogue;
    RoutineHandle co;          // the running intro step
    Ref<AudioPlayer> ac;       // AllStuff.levelManager's player
    int32_t dialogueIdex = 0;  // the next dialogue step, 0 to 2
    bool justOneTime = true;   // the intro is still running

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // The typer's event: while `justOneTime`, runs step `dialogueIdex` (1 to 2).
    void CuttSceneIndex();
    // The skip button's sequence, for a control of the scene.
    void SkipScene();

private:
    Routine StartLevel_8_Obj();
    Routine AssignWait1();
    Routine AssignWait2();
    Routine Skip();
    // The hand-over as the call's end and the skip share it, up to the oil container
    // and the fuel burn rate.
    void HandOver(const Sequence& s);
};
