#pragma once
#include "Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// A component whose object's meshes (and those below it) are drawn at a pose of its
// own rather than at the object's transform: a physics wheel's object stays the top of
// its suspension while the wheel it carries springs, steers and spins. The renderer
// draws each mesh under an enabled source as if the source's object stood at
// `GetDrawnPose`, keeping the mesh's place relative to that object.
class DrawnPoseSource : public Component {
public:
    // Where the object is drawn now, in world space (metres, a rotation).
    virtual void GetDrawnPose(glm::vec3& position, glm::quat& rotation) const = 0;
};
