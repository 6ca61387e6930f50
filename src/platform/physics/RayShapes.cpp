/*
 * Solves a segment against a box, sphere or capsule in closed form. Hit carries the segment into
 * the shape's own frame, picks the solver by shape type and turns the resulting normal back to
 * world space. The direction is left at full segment length throughout, so the t of each solver is
 * already the fraction from 0 to 1. Poses must be rigid, without scale, because the inverse and
 * the normal's rotation rely on it.
 */
#include "RayShapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
struct LocalHit {
    // Starts at infinity so that the first sphere hit is taken and a later one only if nearer.
    btScalar t = std::numeric_limits<btScalar>::infinity();
    btVector3 normal{0, 0, 0};
};

// Slab test in the box's frame.
bool Box(const btVector3& half, const btVector3& o, const btVector3& d, LocalHit& hit) {
    btScalar enter = -std::numeric_limits<btScalar>::infinity(), leave = std::numeric_limits<btScalar>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, and otherwise they set no limit.
        if (std::abs(d[axis]) < btScalar(1e-12)) {
            if (o[axis] < -half[axis] || o[axis] > half[axis]) return false;
            continue;
        }
        // With half 1, o -3 and d 4, the faces are crossed at 0.5 and 1. The latest entry over all
        // axes is where the box is entered.
        btScalar t0 = (-half[axis] - o[axis]) / d[axis], t1 = (half[axis] - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    if (enterAxis < 0 || enter < 0 || enter > 1) return false;  // inside, or out of reach
    hit.t = enter;
    hit.normal = btVector3(0, 0, 0);
    // The face entered looks against the ray's motion on that axis.
    hit.normal[enterAxis] = d[enterAxis] > 0 ? -1 : 1;
    return true;
}

// The first entry into a sphere of `radius` around `centre`.
bool Sphere(const btVector3& centre, btScalar radius, const btVector3& o, const btVector3& d, LocalHit& hit) {
    const btVector3 m = o - centre;
    const btScalar a = d.dot(d), b = m.dot(d), c = m.dot(m) - radius * radius;
    if (c <= 0 || a <= 0) return false;  // starts inside, or no ray
    // Uses half of the usual linear term, so the factors 4 and 2 drop out. Radius 1, o -3 and d 4
    // along one axis give a 16, b -12, c 8, a discriminant of 16 and t = (12 - 4) / 16 = 0.5.
    const btScalar disc = b * b - a * c;
    if (disc < 0) return false;
    const btScalar t = (-b - std::sqrt(disc)) / a;
    if (t < 0 || t > 1 || t >= hit.t) return false;
    hit.t = t;
    hit.normal = (m + d * t) / radius;
    return true;
}

// A capsule along y: the side of its cylinder, then its two caps.
bool Capsule(btScalar radius, btScalar halfHeight, const btVector3& o, const btVector3& d, LocalHit& hit) {
    const btScalar ox = o.x(), oz = o.z(), dx = d.x(), dz = d.z();
    const bool insideSide = ox * ox + oz * oz < radius * radius;
    if (insideSide && std::abs(o.y()) <= halfHeight) return false;
    const btScalar a = dx * dx + dz * dz;
    // A ray along y never meets the side, and one starting within the endless cylinder cannot
    // enter it from outside; both can only meet the caps.
    if (a > 0 && !insideSide) {
        const btScalar b = ox * dx + oz * dz, c = ox * ox + oz * oz - radius * radius;
        const btScalar disc = b * b - a * c;
        if (disc >= 0) {
            const btScalar t = (-b - std::sqrt(disc)) / a;
            const btScalar y = o.y() + d.y() * t;
            // The side counts only between the cap centres. The whole capsule lies within the
            // endless cylinder, so such a hit comes before any on a cap.
            if (t >= 0 && t <= 1 && std::abs(y) <= halfHeight) {
                hit.t = t;
                hit.normal = btVector3(ox + dx * t, 0, oz + dz * t) / radius;
                return true;
            }
        }
    }
    // Both caps are solved before the result is judged, since the bottom one may be nearer; it
    // overwrites the hit only then.
    const bool top = Sphere(btVector3(0, halfHeight, 0), radius, o, d, hit);
    const bool bottom = Sphere(btVector3(0, -halfHeight, 0), radius, o, d, hit);
    return top || bottom;
}
}  // namespace

namespace RayShapes {

bool Hit(const btCollisionShape& shape, const btTransform& pose, const btVector3& from, const btVector3& to,
         btScalar& fraction, btVector3& normal) {
    const btTransform toLocal = pose.inverse();
    const btVector3 o = toLocal * from;
    // Only the rotation applies here, as a direction must not be shifted by the pose's origin.
    const btVector3 d = toLocal.getBasis() * (to - from);
    LocalHit hit;
    bool found = false;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            // Bullet keeps a box's margin apart from its inner extents, so the full size needs
            // both.
            found = Box(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), o, d, hit);
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            found = Sphere(btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius(), o, d, hit);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            found = Capsule(capsule.getRadius(), capsule.getHalfHeight(), o, d, hit);
            break;
        }
        default:
            // Other shape types are passed through by rays.
            return false;
    }
    if (!found) return false;
    fraction = hit.t;
    normal = pose.getBasis() * hit.normal;
    return true;
}

}  // namespace RayShapes
