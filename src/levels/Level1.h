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
class UIFader;

// Mission 1's script: a dialogue shot of the driver and the employee (three typed
// lines), a loading shot of the tanker being filled, then the player walks the
// driver to the dummy truck; the start-point trigger hands over the real truck.
// Each step starts from the typer's completion of the previous line; the typer's
// scene-start event runs step 0. Registers as the registry's `ref_level1` when it
// starts; the mission's stops and finish read its fields there.
class Level1 : public Component {
public:
    float levelTime = 0.0f;  // seconds of countdown, started by the start-point trigger
    Ref<GameObject> employee_Pos;
    Ref<GameObject> player_Pos;
    Ref<GameObject> cutScene_Cam;  // carries a CamRotate
    Ref<GameObject> camPos;        // dialogue shot
    Ref<GameObject> camPos2;       // loading shot
    Ref<GameObject> driverStart_Pos;
    Ref<GameObject> truckStart_Pos;
    std::vector<Ref<GameObject>> containers;  // by truck index
    Ref<GameObject> waterEffect;
    AudioClipRef clip_1, clip_2, clip_3;
    std::string dialogue_1, dialogue_2, dialogue_3;
    Ref<GameObject> startPoint;
    Ref<GameObject> endPoint;
    Ref<GameObject> reverseTruckPos;
    Ref<GameObject> camPos3;
    Ref<GameObject> Cam_Rot_Pos;  // the intro camera looks at it while drifting
    Ref<GameObject> Cam_Rot_Pos2;
    Ref<Animator> animator;        // the driver's, run time
    Ref<Animator> anim;            // the employee's, run time
    int32_t activeDummyTruck = 0;  // "PlayerData" at the hand-over
    Ref<GameObject> dummySelectedTruck;
    Ref<GameObject> dummySelectedArrow;
    RoutineHandle co;          // the running intro step
    Ref<AudioPlayer> ac;       // AllStuff.levelManager's player
    Ref<UIFader> ref_UIFader;  // the registry's fader, taken when enabled
    int32_t dialogueIdex = 0;  // the next dialogue step, 0 to 3

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // The typer's event: runs step `dialogueIdex` (0 to 3) and keeps it in `co`.
    void CuttSceneIndex();
    // The skip button's sequence, for a control of the scene.
    void SkipScene();

private:
    Routine Control_Anim();
    Routine AssignWait1();
    Routine AssignWait2();
    Routine AssignWait3();
    Routine Skip();
    void HandOverToDriver(const Sequence& s);

    bool handedOver = false;  // the walk has begun (or was skipped to)
};
