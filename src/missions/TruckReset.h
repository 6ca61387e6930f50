#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "nav/RoadMap.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>

// Takes a truck in trouble back onto the roads. While the player drives, a truck off
// the map (outside `worldMin`..`worldMax` on x, z), upside down, or held on the throttle
// below 2 km/h for `troubleSeconds` of game time is offered a reset: `resetButton` shows,
// and the Reset key presses it. `Reset` puts the truck on the right-hand lane nearest
// it, facing the way its route to the readout's target sets off, bodies stopped, and
// takes `timeCost` seconds off the clock. A truck below `fallHeight` (metres) is reset
// at once. The roads are read once from `roadsFile` under the content folder.
class TruckReset : public Component {
public:
    Ref<GameObject> resetButton;
    std::string roadsFile = "maps/roads.json";
    glm::vec2 worldMin{-600.0f, -600.0f}, worldMax{1000.0f, 600.0f};
    float troubleSeconds = 3.0f;
    float timeCost = 10.0f;
    float fallHeight = -5.0f;
    float rideHeight = 0.85f;  // metres, the truck's height on the road

    float troubleTime = 0.0f;  // seconds in trouble so far
    int32_t resets = 0;        // resets this mission

    void Start() override;
    void Update() override;
    void Reset();

private:
    GameObject* DrivenTruck() const;
    bool InTrouble(const GameObject& truck) const;
    void Offer(bool offered);

    RoadMap roads;
    bool roadsRead = false;
};
