#pragma once
#include "GameObject.h"

// A component of type T on one object, for code that needs it every step: looked up
// again only when that object's components changed (one added, one destroyed), so
// it always answers what `GetComponent<T>()` would.
template <class T>
class CachedComponent {
public:
    T* Get(const GameObject& object) const {
        if (&object != owner || object.componentsVersion() != version) {
            owner = &object;
            version = object.componentsVersion();
            found = object.GetComponent<T>();
        }
        return found;
    }

private:
    mutable const GameObject* owner = nullptr;
    mutable unsigned long version = 0;
    mutable T* found = nullptr;
};
