#include "NavSurface.h"

#include "NavWorld.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"
#include "physics/BoxCollider.h"

#include <fmt/format.h>

namespace {
// A check for a vector field: every axis finite and within [low, high] metres.
std::function<std::string(const glm::vec3&)> Metres(float low, float high) {
    return [low, high](const glm::vec3& v) -> std::string {
        for (int axis = 0; axis < 3; ++axis) {
            if (!(v[axis] >= low && v[axis] <= high)) {
                return fmt::format("must be {} to {} m on every axis, got [{}, {}, {}]", low, high, v.x, v.y, v.z);
            }
        }
        return {};
    };
}

const auto table =
    TypeTable<NavSurface>("NavSurface")
        .Property<glm::vec3>(
            "center", [](const NavSurface& s) { return s.center; }, [](NavSurface& s, glm::vec3 v) { s.center = v; },
            Metres(-NavSurface::maxReach, NavSurface::maxReach))
        .Property<glm::vec3>(
            "size", [](const NavSurface& s) { return s.size; }, [](NavSurface& s, glm::vec3 v) { s.size = v; },
            Metres(0.0f, NavSurface::maxSize))
        .Field("walkable", &NavSurface::walkable);
}  // namespace

void NavSurface::Box(glm::vec3& boxCenter, glm::vec3& boxSize) const {
    if (const auto* collider = gameObject().GetComponent<BoxCollider>()) {
        boxCenter = collider->center;
        boxSize = collider->size;
        return;
    }
    boxCenter = center;
    boxSize = size;
}

void NavSurface::OnEnable() { NavWorld::Get(engine()).Add(*this); }
// The first surface to start builds the mesh for all of them (they registered as the
// scene woke), so the cost falls on the scene's first frame, not on an agent's first step.
void NavSurface::Start() { NavWorld::Get(engine()).EnsureBuilt(); }
void NavSurface::OnDisable() { NavWorld::Get(engine()).Remove(*this); }
