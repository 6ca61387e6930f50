#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// On every spawn node (the first node of a path that is no branch path). `Path` is
// kept pointed at the node's parent by the node's upkeep; the spawner reads and writes
// `lastspawnedvehicleindex` and skips the node while `Do_Not_Spawn` is set.
// `Do_Not_Spawn` is one flag, not a count: a collider of an object tagged
// "TrafficAIVehicle" entering the node's trigger volume sets it, any such collider
// leaving clears it, even while another vehicle still stands there.
class ES_Assign_Path : public Component {
public:
    Ref<GameObject> Path;
    int lastspawnedvehicleindex = 0;
    bool Do_Not_Spawn = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
