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

// The script of the delivery missions 3, 7, 9 and 10 (one instance each, `levelNum`
// the mission number): city or off-road, no cut-scene; 0.5 s in it hands the truck
// over with a freshly textured container while the opening line is said, and 5 s
// later arms the mission's bonus objectives. Registers as the registry's
// `ref_Level_3` when it starts; the fuel-station stops read its fields.
class Level_3 : public Component {
public:
    float level_Time = 0.0f;  // seconds of countdown
    Ref<GameObject> truck_Pos;
    std::vector<Ref<GameObject>> dropPoints;  // the stops in order; [0] shown at the start
    std::string initialDialogue;
    AudioClipRef initialClip;
    std::string dialogue2;  // said at a fuel-station stop
    AudioClipRef clip2;
    Ref<GameObject> city;
    Ref<GameObject> offRoad;
    bool switchEnvironment = false;  // true: the city, false: off-road
    std::vector<Texture> container_M;
    std::vector<Material> original_M;  // run time
    int32_t levelNum = 0;              // the mission number
    int32_t num = 0;                   // run time: index into container_M

    void Start() override;

private:
    Routine StartLevel_2_Obj();
};
