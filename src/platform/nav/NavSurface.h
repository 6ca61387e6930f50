#pragma once
#include "engine/Component.h"

#include <glm/glm.hpp>

// A box that takes part in the navigation mesh: walkable ground (its upward faces are
// floor: roads, pavements, yards) or, with `walkable` false, an obstacle that agents
// walk around (buildings, parked trucks). On an object with a BoxCollider it marks that
// collider: the collider's box is the one used. Otherwise `center` and `size` are local
// to the object, in metres, like a box collider's; the object's transform places and turns it.
// The mesh is built in the first frame of a scene (the surfaces' Start); afterwards
// the tiles under a surface switched on or off, moved, turned or resized are rebuilt
// at the next query. Scenes may give `size` 0 to 10 km on each axis and `center`
// within 100 km; a box that ends up larger or farther out (through its object's
// transform or collider) is left out of the mesh with a developer-log error.
// Scene form: { "type": "NavSurface", "center": [0, -0.1, 0], "size": [40, 0.2, 40],
//               "walkable": true }
class NavSurface : public Component {
public:
    static constexpr float maxSize = 10000.0f;    // metres along each axis
    static constexpr float maxReach = 100000.0f;  // metres from the object, each axis

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool walkable = true;

    // The box used: the object's BoxCollider's when it has one, else center and size.
    void Box(glm::vec3& boxCenter, glm::vec3& boxSize) const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};
