/*
 * Keeps a local pose and a cached world pose, recomputing the latter on demand. Setters store
 * local values and call Invalidate, which marks the poses below; a later read calls Refresh, which
 * pulls the parent's pose up to date first. World setters convert into the parent's space and then
 * use the local setters. The dirty flags let repeated writes skip subtrees already marked.
 */
#include "Transform.h"

#include "GameObject.h"

const Transform* Transform::ParentTransform() const {
    GameObject* parent = owner.parent();
    return parent ? &parent->transform : nullptr;
}

void Transform::SetLocalPosition(const glm::vec3& local) {
    localPos = local;
    Invalidate();
}

void Transform::SetLocalRotation(const glm::quat& local) {
    localRot = local;
    Invalidate();
}

void Transform::SetLocalScale(const glm::vec3& local) {
    localScl = local;
    Invalidate();
}

void Transform::Invalidate() {
    // An outdated pose implies that the poses below are outdated too, so there is nothing left to
    // mark.
    if (worldDirty) return;
    worldDirty = true;
    // Applies when this pose was read again but no child was: moving a parent repeatedly then does
    // not revisit its children.
    if (belowDirty) return;
    for (auto& child : owner.children()) child->transform.Invalidate();
    belowDirty = true;
}

void Transform::Refresh() const {
    // Translation × rotation × scale, written out: the same numbers the three
    // matrix products give.
    glm::mat4 local = glm::mat4_cast(localRot);
    // Scaling the columns equals multiplying by the scale matrix on the right, so scale acts
    // before rotation.
    local[0] *= localScl.x;
    local[1] *= localScl.y;
    local[2] *= localScl.z;
    local[3] = glm::vec4(localPos, 1.0f);
    if (const Transform* parent = ParentTransform()) {
        // May recurse up to the root, refreshing outdated ancestors on the way.
        const WorldPose& above = parent->World();
        world.matrix = above.matrix * local;
        world.rotation = above.rotation * localRot;
        parent->belowDirty = false;  // this one is up to date now
    } else {
        world.matrix = local;
        world.rotation = localRot;
    }
    world.position = glm::vec3(world.matrix[3]);
    worldDirty = false;
    // The inverse is computed when InverseTransformPoint first needs it, as many poses never do.
    inverseDirty = true;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = ParentTransform();
    // Under an unrotated, unscaled parent at (10, 0, 0), world (12, 0, 0) becomes local (2, 0, 0).
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = ParentTransform();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent ? glm::inverse(parent->rotation()) * world : world);
}

void Transform::Rotate(const glm::vec3& degrees, bool world) {
    glm::quat turn = FromEuler(degrees);
    if (world) {
        // Multiplying on the left turns about world axes; on the right, below, about the object's
        // own.
        SetRotation(turn * rotation());
    } else {
        SetLocalRotation(localRot * turn);
    }
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    const glm::mat4& matrix = LocalToWorld();
    if (inverseDirty) {
        worldInverse = glm::inverse(matrix);
        inverseDirty = false;
    }
    return glm::vec3(worldInverse * glm::vec4(world, 1.0f));
}

void Transform::PlaceAt(const Transform& marker) {
    SetPosition(marker.position());
    SetRotation(marker.rotation());
}

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // Inverse of q = qy * qx * qz: read the rotation matrix of the y-x-z order.
    glm::mat3 m = glm::mat3_cast(q);
    float sx = -m[2][1];  // row 1, column 2
    // Rounding can push the sine just past 1, where asin would return NaN.
    sx = glm::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near 90 degrees of x, y and z turn about the same axis, so z is set to 0 and y carries
        // the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        // Negative angles are shifted by a full turn: -90 becomes 270.
        if (degrees[i] < 0.0f) degrees[i] += 360.0f;
    }
    return degrees;
}
