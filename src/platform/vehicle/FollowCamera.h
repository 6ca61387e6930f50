#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// A camera that trails its target: each frame, after the updates, it eases toward a
// point `distance` behind the target (along the target's heading on the ground) and
// `height` above it, and looks at the point `lookHeight` above the target. It jumps
// straight there on the first frame with a new target. Time is game time: it holds
// still while the game is paused. Something solid between the look point and that
// place (a wall, a building; not the target itself, nor trigger volumes) pulls the
// camera in along the line to `clearance` metres in front of it, so it never sits in
// a wall, and keeps it a metre from walls beside it; pulled in closer than 2 m, it looks
// down from above instead when the way there is clearer. It eases back out once the way
// is clear.
// Scene fields: target (object), distance, height, lookHeight (metres), followSpeed
// (per second: how quickly it closes the gap). Operations: SetTarget, Shake.
class FollowCamera : public Component {
public:
    Ref<GameObject> target;
    float distance = 9.0f;
    float height = 4.0f;
    float lookHeight = 1.5f;
    float followSpeed = 4.0f;
    float clearance = 0.4f;

    // Follows `newTarget` from now on (null: stays where it is).
    virtual void SetTarget(GameObject* newTarget);
    // Puts the camera at its place behind the target at once.
    void Snap();

    // Jolts the view: the camera's place wobbles up to `metres` from where it would be,
    // dying away over `seconds` of game time; the next shake replaces the last.
    void Shake(float metres, float seconds);
    // How far the camera stands from its steady place now, metres.
    float shakeOffset() const { return glm::length(offset); }

    void LateUpdate() override;

private:
    void Place(float blend, const glm::vec3& shake);
    glm::vec3 Unblocked(const GameObject& target, glm::vec3 look, glm::vec3 wanted) const;
    glm::vec3 AwayFromSideWalls(const GameObject& target, glm::vec3 look, glm::vec3 place) const;
    glm::vec3 ShakeNow(float dt);
    glm::vec3 offset{0.0f};  // the shake's part of the camera's place, as last set
    float shakeMetres = 0.0f, shakeLength = 0.0f, shakeAge = 0.0f;
    GameObject* followed = nullptr;  // the target the camera last placed itself for
};
