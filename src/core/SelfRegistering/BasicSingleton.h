#pragma once
#include "core/SingletonManager.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace SelfRegistering {

// The shared body of `Singleton<T>` (on Component) and `SingletonPro<T>` (on ROL):
// one instance per T and engine, kept in the engine's `SingletonManager` slots beside
// the registry's. A live instance exists and is not destroyed. `Awake` is the
// creation handler; the per-scene variants override it.
template <class T, class Base>
class BasicSingleton : public Base {
public:
    // Never absent: the live instance, else a T found among the active objects of the
    // loaded scenes, else a T on a new object named after T.
    static T& Instance(Engine& engine) {
        if (T* live = Live(engine)) return *live;
        if (T* found = engine.FindObjectOfType<T>()) {
            Slot(engine) = found;
            return *found;
        }
        Scene* scene = engine.scenes.activeScene();
        Scene& home = scene ? *scene : engine.scenes.persistentScene();
        T* made = home.CreateObject(TypeName())->template AddComponent<T>();
        Slot(engine) = made;
        return *made;
    }

    void Awake() override {
        Engine& engine = this->engine();
        if (T* live = Live(engine); live && live != Self()) {
            engine.Destroy(&this->gameObject());
            return;
        }
        Slot(engine) = Self();
        engine.DontDestroyOnLoad(&this->gameObject());
    }

protected:
    static T* Live(Engine& engine) {
        T* live = static_cast<T*>(Slot(engine).Get());
        return live && !live->IsDestroying() ? live : nullptr;
    }
    T* Self() { return static_cast<T*>(this); }
    // The per-scene creation handler: the first one becomes the instance and stays
    // in its scene; later ones stay unregistered.
    void RegisterInScene() {
        if (!Live(this->engine())) Slot(this->engine()) = Self();
    }
    // `engine`'s instance (absent once destroyed).
    static T* instance(Engine& engine) { return static_cast<T*>(Slot(engine).Get()); }

private:
    // One slot per T and line: `SingletonPro<T>` keeps its own beside `Singleton<T>`.
    static Ref<Component>& Slot(Engine& engine) { return SingletonManager::Of(engine).template Slot<BasicSingleton>(); }
    static std::string TypeName() {
        if (const TypeInfo* info = TypeInfo::ForComponent(typeid(T))) return info->name;
        int status = 0;
        char* plain = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && plain ? plain : typeid(T).name();
        std::free(plain);
        // The type's own name, without the namespaces around it.
        const size_t colons = name.rfind("::");
        return colons == std::string::npos ? name : name.substr(colons + 2);
    }
};

}  // namespace SelfRegistering
