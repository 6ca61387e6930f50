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

// Mission 5's script, the accident mission: a plain start. 0.1 s in it hands the
// truck over with a freshly textured container and arms the bonus objectives.
// Registers as the registry's `ref_Level_5` when it starts; the accident and
// gas-station stops read its fields.
class Level_5 : public Component {
public:
    float level_Time = 0.0f;  // seconds of countdown
    Ref<GameObject> truck_Pos;
    Ref<GameObject> lvl5_Cam;
    Ref<GameObject> camPos1, camPos2, camPos3;
    Ref<GameObject> policeMan_Pos2;
    Ref<GameObject> driverPos_2;
    Ref<GameObject> accidentPoint;
    Ref<GameObject> driver_Pos;
    Ref<GameObject> policeCar_Pos;
    Ref<GameObject> policeCar_Pos2;
    Ref<GameObject> policeMan_Pos;
    Ref<GameObject> accidentMaterial;
    Ref<GameObject> ambulance;
    std::vector<Ref<GameObject>> lvl5_EndPoint;
    AudioClipRef clip1, clip, clip2, clip3;
    std::string dialogue1, dialogue, dialogue2, dialogue3;
    std::vector<AudioClipRef> clips;  // gas-station lines, by the stop's clipNum
    std::vector<std::string> dialogues;
    std::vector<Texture> container_M;
    std::vector<Material> original_M;  // run time
    int32_t num = 0;                   // run time: index into container_M

    void Start() override;

private:
    Routine StartLevel_5_Obj();
};
