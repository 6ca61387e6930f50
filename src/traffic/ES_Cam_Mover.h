#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <vector>

// A camera rig that glides along the nodes of `path`, round and round, always facing
// `CenterPivot`. Every physics step the camera moves `CamSpeed` × step time of the way
// to the current node and takes the next one once it is within 5 m.
class ES_Cam_Mover : public Component {
public:
    Ref<GameObject> path;
    std::vector<Ref<GameObject>> nodes;
    Ref<GameObject> MyCamera;
    Ref<GameObject> CenterPivot;
    int currentnode = 0;
    float CamSpeed = 0.0f;

    static constexpr float reach = 5.0f;  // metres

    void Start() override;
    void FixedUpdate() override;
};
