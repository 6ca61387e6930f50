#pragma once
#include <memory>

class LifecycleKey;

// Base of everything a scene holds (game objects and components). It carries the
// lifetime token that `Ref<T>` watches: the token dies when the object is deleted,
// and from then on every `Ref` to it reads as empty.
class Object {
public:
    Object() : alive(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // True once `Destroy` was called; the object goes away at the end of the frame.
    bool IsDestroying() const { return destroying; }

    std::weak_ptr<void> LifeToken() const { return alive; }

    // The engine's mark on what it queued for destruction (`Engine::Destroy`). Stays
    // until the object is deleted.
    void MarkDestroying(const LifecycleKey&) { destroying = true; }

private:
    std::shared_ptr<char> alive;
    bool destroying = false;
};
