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

// Mission 4's script: the driver, by the parked dummy truck, takes a phone call from
// the employee (three typed lines), then gets the truck. The typer's scene-start
// event runs step 0, each line's completion the next. Registers as the registry's
// `ref_Level_4` when it starts; the finish reads `num` and the markers.
class Level_4 : public Component {
public:
    float levelTime = 0.0f;  // seconds of countdown
    Ref<GameObject> dummyTruck_Pos;
    Ref<GameObject> dummyTruck_Pos1, dummyTruck_Pos2, dummyTruck_Pos3;  // the finish's, by truck index
    Ref<GameObject> truckPos;
    Ref<GameObject> driverPos;
    Ref<GameObject> employee_Pos;
    Ref<GameObject> lvl4CamPos;
    Ref<GameObject> camPos2;
    Ref<GameObject> lvl4Cam;
    Ref<Animator> animator;  // the driver's, run time
    Ref<Animator> anim;      // the employee's, run time
    AudioClipRef clip1, clip2, clip3;
    std::string dialogue1, dialogue2, dialogue3;
    Ref<GameObject> endPoint;
    RoutineHandle co;     // the running intro step
    Ref<AudioPlayer> ac;  // AllStuff.levelManager's player
    std::vector<Texture> container_M;
    std::vector<Material> original_M;  // run time
    int32_t num = 0;                   // run time: index into container_M
    int32_t dialogueIdex = 0;          // the next dialogue step, 0 to 3

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // The typer's event: runs step `dialogueIdex` (0 to 3) and keeps it in `co`.
    void CuttSceneIndex();
    // The skip button's sequence, for a control of the scene.
    void SkipScene();

private:
    Routine StartLevel_4_Obj();
    Routine AssignWait1();
    Routine AssignWait2();
    Routine AssignWait3();
    Routine Skip();
    void HandOver(const Sequence& s);

    bool handedOver = false;  // the player has the truck (or the call was skipped)
};
