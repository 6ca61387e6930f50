#pragma once
#include "engine/GameObject.h"
#include "engine/TypeInfo.h"

#include <typeinfo>

// The first live component of exactly type T on `object`, or null. The network's
// upkeep looks at thousands of nodes every frame: comparing type tables is much
// cheaper than the dynamic casts of GetComponent. T must have a type table and no
// derived component types.
template <class T>
T* OwnComponent(const GameObject& object) {
    static const TypeInfo* const type = TypeInfo::ForComponent(typeid(T));
    for (const auto& c : object.components()) {
        if (c->typeInfo() == type && !c->IsDestroying()) return static_cast<T*>(c.get());
    }
    return nullptr;
}
