#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class RoadMap;

// The map in a corner of the driving screen: the ground seen from above, `radius`
// metres around `target` (the object it follows, north up), with the route from the
// target to `routeTarget` (set by game code; none: no route) drawn along the road
// lanes of `roadsFile` (a road map under the content folder, as the world's generator
// writes it), else along the navigation mesh, or straight where there is neither.
// Scene form: { "type": "MiniMap", "target": "/Player", "radius": 120,
//               "roadsFile": "maps/roads.json" }
class MiniMap : public Component {
public:
    Ref<GameObject> target;
    Ref<GameObject> routeTarget;
    float radius = 120.0f;  // metres shown from the target to the map's edge
    std::string roadsFile;  // empty: no roads

    // Called with each map when its object is created (from Awake); the game sets it
    // to register the map where it can find it. Inline, so that it is built before any
    // static initialiser of a file that includes this header assigns it.
    static inline std::function<void(MiniMap&)> onCreated;

    void Awake() override;

    // The route from the target to `routeTarget` as world points, first the target's
    // position: along the right-hand lanes of the roads (setting off the way the target
    // faces unless turning back is much shorter) when there are roads, else along the
    // navigation mesh when there is one that links them, else straight. Empty without
    // both ends. Planned again once either end has moved more than 5 m from where it
    // was planned, and when the road route's first point falls behind the target.
    const std::vector<glm::vec3>& Route();

private:
    bool AlongRoads(glm::vec3 start, glm::vec3 end, glm::vec3 facing);
    bool PassedFirstPoint(glm::vec3 at) const;

    std::shared_ptr<RoadMap> roads;  // read on the first route, when roadsFile names one
    bool roadsRead = false;
    std::vector<glm::vec3> route;
    glm::vec3 plannedFrom{0.0f}, plannedTo{0.0f};
    bool planned = false;
};
