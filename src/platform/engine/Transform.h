#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class GameObject;

// Position, rotation and scale of a game object relative to its parent.
// Coordinates: x right, y up, z forward, metres. Rotations are quaternions; Euler
// angles are degrees (x, y, z) applied z first, then x, then y about the world axes.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);

    glm::vec3 eulerAngles() const { return ToEuler(rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }
    glm::vec3 localEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = FromEuler(degrees); }

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    // Turns by Euler degrees about the object's own axes (world axes when `world`).
    void Rotate(const glm::vec3& degrees, bool world = false);
    void Translate(const glm::vec3& delta) { SetPosition(position() + delta); }

    glm::mat4 LocalToWorld() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    // Copies the marker's world position, then its world rotation.
    void PlaceAt(const Transform& marker);

    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& rotation);

private:
    const Transform* ParentTransform() const;
    GameObject& owner;
};
