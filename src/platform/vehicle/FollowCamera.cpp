#include "FollowCamera.h"

#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "physics/PhysicsWorld.h"
#include "physics/RaycastHit.h"

#include <algorithm>
#include <cmath>

namespace {
const auto table =
    TypeTable<FollowCamera>("FollowCamera")
        .Field("target", &FollowCamera::target)
        .Field("distance", &FollowCamera::distance)
        .Field("height", &FollowCamera::height)
        .Field("lookHeight", &FollowCamera::lookHeight)
        .Field("followSpeed", &FollowCamera::followSpeed)
        .Field("clearance", &FollowCamera::clearance)
        .Operation("Shake", &FollowCamera::Shake)
        .Action<Ref<GameObject>>("SetTarget", std::function<void(FollowCamera&, Ref<GameObject>)>(
                                                  [](FollowCamera& c, Ref<GameObject> t) { c.SetTarget(t.Get()); }));

// The target's heading on the ground; its forward when it points straight up or down.
glm::vec3 GroundHeading(const Transform& t) {
    glm::vec3 f = t.forward();
    f.y = 0.0f;
    const float length = glm::length(f);
    return length > 1e-4f ? f / length : t.forward();
}
}  // namespace

void FollowCamera::SetTarget(GameObject* newTarget) { target = newTarget; }

void FollowCamera::Snap() { Place(1.0f, glm::vec3(0.0f)); }

void FollowCamera::Shake(float metres, float seconds) {
    shakeMetres = std::max(0.0f, metres);
    shakeLength = std::max(0.0f, seconds);
    shakeAge = 0.0f;
}

glm::vec3 FollowCamera::ShakeNow(float dt) {
    shakeAge += dt;
    if (shakeAge >= shakeLength || shakeMetres <= 0.0f) return glm::vec3(0.0f);
    // Three unrelated quick wobbles, fading linearly: the same jolt every time.
    const float fade = 1.0f - shakeAge / shakeLength, a = shakeAge * 40.0f;
    return shakeMetres * fade * glm::vec3(std::sin(a * 1.3f), std::sin(a * 1.7f + 1.0f), std::sin(a * 1.1f + 2.0f));
}

void FollowCamera::LateUpdate() {
    GameObject* current = target.Get();
    if (!current) return;
    if (current != followed) {
        Snap();
        return;
    }
    const float dt = engine().clock.frameTime;
    Place(1.0f - std::exp(-followSpeed * dt), ShakeNow(dt));
}

void FollowCamera::Place(float blend, const glm::vec3& shake) {
    GameObject* current = target.Get();
    if (!current) return;
    followed = current;
    const Transform& t = current->transform;
    const glm::vec3 wanted = t.position() - GroundHeading(t) * distance + glm::vec3(0, height, 0);
    const glm::vec3 lookAt = t.position() + glm::vec3(0, lookHeight, 0);
    // The steady place eases on from where the camera would be without the last shake.
    const glm::vec3 position = Unblocked(*current, lookAt, glm::mix(transform().position() - offset, wanted, blend));
    offset = shake;
    transform().SetPosition(position + shake);
    const glm::vec3 look = lookAt - position;
    if (glm::length(look) > 1e-4f) transform().SetRotation(glm::quatLookAtLH(glm::normalize(look), glm::vec3(0, 1, 0)));
}

glm::vec3 FollowCamera::Unblocked(const GameObject& target, glm::vec3 look, glm::vec3 wanted) const {
    PhysicsWorld* physics = engine().FindService<PhysicsWorld>();
    if (!physics) return wanted;
    auto pulledIn = [&](glm::vec3 place, float& kept) {
        const glm::vec3 ray = place - look;
        const float length = glm::length(ray);
        kept = length;
        if (length < 1e-3f) return place;
        RaycastHit hit;
        if (!physics->Raycast(look, ray / length, length + clearance, hit, PhysicsWorld::allLayers, &target)) {
            return place;
        }
        kept = std::clamp(hit.distance - clearance, 0.0f, length);
        return look + ray / length * kept;
    };
    float kept = 0.0f;
    const glm::vec3 behind = AwayFromSideWalls(target, look, pulledIn(wanted, kept));
    // Pulled in so close that the target would fill the view (a wall or a truck right
    // behind it): look down from above instead, where the way is usually clear.
    constexpr float tooClose = 2.0f;
    if (kept >= tooClose) return behind;
    float keptAbove = 0.0f;
    const glm::vec3 above = pulledIn(look + (wanted - look) * 0.35f + glm::vec3(0, distance, 0), keptAbove);
    return keptAbove > kept ? above : behind;
}

// A wall running beside the line of sight would fill half the view from close by: the
// camera keeps a metre from anything solid to its left or right.
glm::vec3 FollowCamera::AwayFromSideWalls(const GameObject& target, glm::vec3 look, glm::vec3 place) const {
    PhysicsWorld* physics = engine().FindService<PhysicsWorld>();
    glm::vec3 side = glm::cross(glm::vec3(0, 1, 0), look - place);
    if (!physics || glm::length(side) < 1e-3f) return place;
    side = glm::normalize(side);
    constexpr float room = 1.0f;
    for (const glm::vec3 way : {side, -side}) {
        RaycastHit hit;
        if (physics->Raycast(place, way, room, hit, PhysicsWorld::allLayers, &target)) {
            place -= way * (room - hit.distance);
        }
    }
    return place;
}
