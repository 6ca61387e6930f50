#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class GameObject;

// Position, rotation and scale of a game object relative to its parent.
// Coordinates: x right, y up, z forward, metres. Rotations are quaternions; Euler
// angles are degrees (x, y, z) applied z first, then x, then y about the world axes.
//
// The world pose is kept with the transform and brought up to date on the first
// read after this transform or one above it changed: reads cost nothing while
// nothing moved, and a read always sees every write made before it.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    const glm::vec3& localPosition() const { return localPos; }
    void SetLocalPosition(const glm::vec3& local);
    const glm::quat& localRotation() const { return localRot; }
    void SetLocalRotation(const glm::quat& local);
    const glm::vec3& localScale() const { return localScl; }
    void SetLocalScale(const glm::vec3& local);

    glm::vec3 position() const { return World().position; }
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const { return World().rotation; }
    void SetRotation(const glm::quat& world);

    glm::vec3 eulerAngles() const { return ToEuler(rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }
    glm::vec3 localEulerAngles() const { return ToEuler(localRot); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    // Turns by Euler degrees about the object's own axes (world axes when `world`).
    void Rotate(const glm::vec3& degrees, bool world = false);
    void Translate(const glm::vec3& delta) { SetPosition(position() + delta); }

    const glm::mat4& LocalToWorld() const { return World().matrix; }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    // Copies the marker's world position, then its world rotation.
    void PlaceAt(const Transform& marker);

    // The object was put under another parent (or none): its world pose follows.
    void ParentChanged() { Invalidate(); }

    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& rotation);

private:
    struct WorldPose {
        glm::mat4 matrix{1.0f};
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    const WorldPose& World() const {
        if (worldDirty) Refresh();
        return world;
    }
    void Refresh() const;
    // Marks this world pose and every one below it as out of date. A pose out of
    // date has every pose below it out of date too, so marking stops there; and a
    // transform that knows everything below it is out of date does not look below.
    void Invalidate();
    const Transform* ParentTransform() const;

    GameObject& owner;
    glm::vec3 localPos{0.0f};
    glm::quat localRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScl{1.0f};
    mutable WorldPose world;
    mutable glm::mat4 worldInverse{1.0f};
    mutable bool worldDirty = true;
    mutable bool inverseDirty = true;
    mutable bool belowDirty = false;  // every world pose below this one is out of date
};
