/*
 * Hands the turn around by polling: each frame it reads `EndCycle` from the current light, moves
 * on if it is set, and keeps `DoCycle` raised on the light whose turn it is. The lights time their
 * own phases.
 */
#include "ES_TrafficLight_Manager.h"

#include "ES_TrafficLight_Controller.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<ES_TrafficLight_Manager>("ES_TrafficLight_Manager")
                       .Field("m_trafficlightcontroller", &ES_TrafficLight_Manager::m_trafficlightcontroller)
                       .Field("m_randomstart", &ES_TrafficLight_Manager::m_randomstart)
                       .Field("m_startint", &ES_TrafficLight_Manager::m_startint)
                       .Field("current", &ES_TrafficLight_Manager::current);
}

void ES_TrafficLight_Manager::Start() {
    if (!m_randomstart) return;
    m_startint = current = engine().random.Range(0, static_cast<int>(m_trafficlightcontroller.size()));
}

void ES_TrafficLight_Manager::Update() {
    const int count = static_cast<int>(m_trafficlightcontroller.size());
    // A `current` outside the group counts as a missing entry: the group waits.
    if (current < 0 || current >= count) return;
    ES_TrafficLight_Controller* light = m_trafficlightcontroller[current].Get();
    if (!light) return;
    if (light->EndCycle) {
        // In a group of three, 2 becomes 3 and wraps to 0. If the new entry is empty, `current`
        // stays on it and the group waits there.
        if (++current >= count) current = 0;
        light = m_trafficlightcontroller[current].Get();
        if (!light) return;
    }
    light->DoCycle = true;
    // `Getready` makes this setup happen once per turn; repeated every frame, it would hold the
    // light at yellow.
    if (!light->Getready) {
        light->mincounter = 1.0f;
        light->Getready = true;
        light->EndCycle = false;
    }
}
