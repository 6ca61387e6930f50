/*
 * Turns a collider's geometry and world scale into a Bullet shape centred on the origin. Make
 * scales each length by the axes that stretch it and passes most of them through Usable, so that
 * bad numbers are replaced before Bullet sees them. One `reported` flag is shared by all lengths
 * of a call, so a collider with several bad sizes logs only the first. WorldScale gives the scale
 * to pass in, gathered by walking up the parents.
 */
#include "ShapeFactory.h"

#include "BulletConvert.h"
#include "engine/DevLog.h"
#include "engine/GameObject.h"
#include "engine/TypeInfo.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr float smallest = 0.001f;  // metres: no shape is thinner than this
constexpr float defaultMargin = 0.04f;

// A length of the scene made usable: its size, never below the smallest shape.
float Usable(float length, const Collider& c, const char* field, bool& reported) {
    if (std::isfinite(length) && length >= smallest) return length;
    if (!reported) {
        DevLog::Error("{}: {} of {} is {}; using {} m", c.gameObject().Path(), field,
                      c.typeInfo() ? c.typeInfo()->name : "collider", length, smallest);
        reported = true;
    }
    // Infinity and NaN are handled apart, since both would come through std::max unchanged. A
    // length of 0, like a NaN, ends as 0.001.
    return std::isfinite(length) ? std::max(std::abs(length), smallest) : smallest;
}

float Largest(float a, float b) { return std::max(std::abs(a), std::abs(b)); }
}  // namespace

namespace ShapeFactory {

std::unique_ptr<btCollisionShape> Make(const Collider& c, const ColliderGeometry& g, const glm::vec3& scale) {
    bool reported = false;
    switch (g.kind) {
        case ColliderGeometry::Kind::Box: {
            // The sign is dropped because a mirrored box has the same shape: size 2 at scale -1.5
            // gives an extent of 3 and a half extent of 1.5.
            const glm::vec3 extent = glm::abs(g.size * scale);
            glm::vec3 half(Usable(extent.x, c, "size.x", reported), Usable(extent.y, c, "size.y", reported),
                           Usable(extent.z, c, "size.z", reported));
            half *= 0.5f;
            // The margin set below stays at 0.04 until the smallest half extent drops under 0.16
            // m; a half extent of 0.04 gets 0.01.
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // Bullet keeps the margin inside the box; thin boxes need a thinner one.
            box->setMargin(std::min(defaultMargin, 0.25f * std::min({half.x, half.y, half.z})));
            return box;
        }
        case ColliderGeometry::Kind::Sphere: {
            // A sphere cannot stretch along one axis, so the largest scale wins: radius 0.5 at
            // scale (1, 3, -2) becomes 1.5.
            const float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
            return std::make_unique<btSphereShape>(Usable(g.radius * s, c, "radius", reported));
        }
        case ColliderGeometry::Kind::Capsule: {
            // The caps must stay round, so the larger of the x and z scales sets the radius, while
            // y stretches only the height.
            const float radius = Usable(g.radius * Largest(scale.x, scale.z), c, "radius", reported);
            const float height = g.height * std::abs(scale.y);
            // A height of exactly two radii is a sphere too, but passes without a message. Height
            // 2 with radius 0.5 leaves a straight part of 1 m.
            if (height < 2.0f * radius && !reported) {
                DevLog::Error("{}: CapsuleCollider.height {} is less than twice its radius; it is a sphere",
                              c.gameObject().Path(), g.height);
            }
            // Bullet's capsule height is the straight part between the two caps.
            return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
        }
    }
    // Reached only when `kind` holds none of the three values above.
    return nullptr;
}

glm::vec3 WorldScale(const GameObject& object) {
    glm::vec3 scale = object.transform.localScale();
    for (const GameObject* o = object.parent(); o; o = o->parent()) scale *= o->transform.localScale();
    return scale;
}

}  // namespace ShapeFactory
