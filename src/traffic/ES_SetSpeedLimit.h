#pragma once
#include "engine/Component.h"

// On every "SpeedLimit" trigger volume: the cruising speed (speed units) a traffic
// vehicle takes on entering it, in force until it enters another such volume.
class ES_SetSpeedLimit : public Component {
public:
    float SpeedLimit = 0.0f;
};
