#pragma once
#include <memory>

#include "Object.h"

// A non-owning reference to a game object or component that reads as empty once
// its target has been destroyed. Registries and fields that point at other objects
// hold these, never raw owning pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }

    template <class U>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }

    // The target, or nullptr once it is gone (or was never set).
    T* Get() const { return token.expired() ? nullptr : target; }

    // The target as the scene object it is, readable where T is only declared.
    const Object* Untyped() const { return token.expired() ? nullptr : object; }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    void Reset(T* newTarget) {
        target = newTarget;
        object = newTarget;
        token = newTarget ? object->LifeToken() : std::weak_ptr<void>();
    }

    T* target = nullptr;
    const Object* object = nullptr;
    std::weak_ptr<void> token;
};
