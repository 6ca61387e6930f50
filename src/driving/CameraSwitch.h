#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>

class FollowCamera;

// The driving camera's views, changed in turn by the HUD's camera button (and so by
// the Camera key): the chase view, a close one behind the cab, and a high one that
// shows the road ahead. `view` is the one in use (0 the chase view the scene set).
class CameraSwitch : public Component {
public:
    Ref<FollowCamera> followCamera;
    int32_t view = 0;

    void NextCamera();

private:
    bool captured = false;
    float chaseDistance = 0.0f, chaseHeight = 0.0f;  // as the scene set them
};
