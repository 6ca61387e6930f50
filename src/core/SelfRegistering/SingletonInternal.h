#pragma once
#include "core/SingletonManager.h"
#include "engine/Component.h"
#include "engine/Engine.h"

namespace SelfRegistering {

// Registers on creation when its engine has no live instance (else stays,
// unregistered). No accessor: derived classes read `instance(engine)`, which reads
// absent once destroyed. One instance per engine, in its `SingletonManager` slots.
template <class T>
class SingletonInternal : public Component {
public:
    void Awake() override {
        T* live = instance(this->engine());
        if (!live || live->IsDestroying()) Slot(this->engine()) = static_cast<T*>(this);
    }

protected:
    static T* instance(Engine& engine) { return static_cast<T*>(Slot(engine).Get()); }

private:
    static Ref<Component>& Slot(Engine& engine) {
        return SingletonManager::Of(engine).template Slot<SingletonInternal>();
    }
};

}  // namespace SelfRegistering
