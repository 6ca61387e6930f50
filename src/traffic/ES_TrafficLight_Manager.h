#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

class ES_TrafficLight_Controller;

// Runs one group of lights: the light at `current` has its turn (yellow, then green);
// when it reports `EndCycle` the turn passes to the next light in array order, from
// the last back to the first. Every other light of the group is red meanwhile.
// With `m_randomstart` the first turn goes to a random light of the group.
class ES_TrafficLight_Manager : public Component {
public:
    std::vector<Ref<ES_TrafficLight_Controller>> m_trafficlightcontroller;
    bool m_randomstart = false;
    int m_startint = 0;
    int current = 0;

    void Start() override;
    void Update() override;
};
