#include "Transform.h"

#include "GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

const Transform* Transform::ParentTransform() const {
    GameObject* parent = owner.parent();
    return parent ? &parent->transform : nullptr;
}

glm::mat4 Transform::LocalToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                      glm::scale(glm::mat4(1.0f), localScale);
    const Transform* parent = ParentTransform();
    return parent ? parent->LocalToWorld() * local : local;
}

glm::vec3 Transform::position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = ParentTransform();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = ParentTransform();
    localRotation = parent ? glm::inverse(parent->rotation()) * world : world;
}

void Transform::Rotate(const glm::vec3& degrees, bool world) {
    glm::quat turn = FromEuler(degrees);
    if (world) {
        SetRotation(turn * rotation());
    } else {
        localRotation = localRotation * turn;
    }
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.0f));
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
    sx = glm::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        if (degrees[i] < 0.0f) degrees[i] += 360.0f;
    }
    return degrees;
}
