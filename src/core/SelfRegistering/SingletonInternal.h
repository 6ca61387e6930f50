#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace SelfRegistering {

// Registers on creation when no live instance exists (else stays, unregistered).
// No accessor: derived classes read `instance`, which reads absent once destroyed.
template <class T>
class SingletonInternal : public Component {
public:
    void Awake() override {
        T* live = instance.Get();
        if (!live || live->IsDestroying()) instance = static_cast<T*>(this);
    }

protected:
    static inline Ref<T> instance;
};

}  // namespace SelfRegistering
