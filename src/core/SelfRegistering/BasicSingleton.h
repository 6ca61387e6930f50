#pragma once
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace SelfRegistering {

// The shared body of `Singleton<T>` (on Component) and `SingletonPro<T>` (on ROL):
// one static instance per T and line. A live instance exists and is not destroyed.
// `Awake` is the creation handler; the per-scene variants override it.
template <class T, class Base>
class BasicSingleton : public Base {
public:
    // Never absent: the live instance, else a T found among the active objects of the
    // loaded scenes, else a T on a new object named after T.
    static T& Instance() {
        if (T* live = Live()) return *live;
        if (T* found = Engine::Current().FindObjectOfType<T>()) {
            instance = found;
            return *found;
        }
        Engine& engine = Engine::Current();
        Scene* scene = engine.scenes.activeScene();
        Scene& home = scene ? *scene : engine.scenes.persistentScene();
        T* made = home.CreateObject(TypeName())->template AddComponent<T>();
        instance = made;
        return *made;
    }

    void Awake() override {
        if (T* live = Live(); live && live != Self()) {
            Engine::Current().Destroy(&this->gameObject());
            return;
        }
        instance = Self();
        Engine::Current().DontDestroyOnLoad(&this->gameObject());
    }

protected:
    static T* Live() {
        T* live = instance.Get();
        return live && !live->IsDestroying() ? live : nullptr;
    }
    T* Self() { return static_cast<T*>(this); }
    // The per-scene creation handler: the first one becomes the instance and stays
    // in its scene; later ones stay unregistered.
    void BecomeSceneInstance() {
        if (!Live()) instance = Self();
    }

    static inline Ref<T> instance;

private:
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
