#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

class ES_AI_Traffic_Controller;

// Removes a traffic vehicle `DelayTime` seconds (game time) after it is marked: when it
// starts heading for the last node of its path, or when it has turned over (upside
// down, its up axis within about 7.2 degrees of horizontal, or rolled more than about
// 55.6 degrees). The mark is never cleared; the first request decides the moment.
class ES_Destroy_AI : public Component {
public:
    float DelayTime = 5.0f;
    bool destroy = false;
    Ref<ES_AI_Traffic_Controller> m_aictrl;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    bool requested = false;
};
