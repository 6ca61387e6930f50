#pragma once
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>

// Mission 2's script, the toll-plaza mission: no cut-scene. 0.1 s in it hands the
// truck over while the opening line is said, and 4 s later arms the bonus
// objectives. Registers as the registry's `ref_level_2` when it starts; most fields
// serve the toll-plaza stop and the finish.
class Level_2 : public Component {
public:
    float level_Time = 0.0f;  // seconds of countdown
    Ref<GameObject> level2_Cam;
    Ref<GameObject> camPos1, camPos2;
    Ref<GameObject> truck_Pos;
    AudioClipRef initialClip;
    AudioClipRef clip1, clip2, clip3;  // toll-plaza lines
    AudioClipRef clip4, clip5, clip6;  // finish lines
    std::string initialDialogue;
    std::string dialogue_1, dialogue_2, dialogue_3;
    std::string dialogue_4, dialogue_5, dialogue_6;
    Ref<GameObject> policeMan_Pos;
    Ref<GameObject> driverPos, driverPos2;
    Ref<GameObject> employeePos;
    Ref<GameObject> checkPost;
    Ref<GameObject> endPoint;
    Ref<GameObject> policeManDestination;
    Ref<GameObject> barrierHandle;
    Ref<GameObject> arrow;

    void Start() override;

private:
    Routine StartLevel_2_Obj();
};
