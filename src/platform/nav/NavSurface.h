#pragma once
#include "engine/Component.h"

#include <glm/glm.hpp>

// A box that takes part in the navigation mesh: walkable ground (its upward faces are
// floor: roads, pavements, yards) or, with `walkable` false, an obstacle that agents
// walk around (buildings, parked trucks). On an object with a BoxCollider it marks that
// collider: the collider's box is the one used. Otherwise `center` and `size` are local
// to the object, in metres, like a box collider's; the object's transform places and turns it.
// The mesh is built in the first frame of a scene (the surfaces' Start), and again on
// the first query after a surface was switched on or off.
// Scene form: { "type": "NavSurface", "center": [0, -0.1, 0], "size": [40, 0.2, 40],
//               "walkable": true }
class NavSurface : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool walkable = true;

    // The box used: the object's BoxCollider's when it has one, else center and size.
    void Box(glm::vec3& boxCenter, glm::vec3& boxSize) const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};
