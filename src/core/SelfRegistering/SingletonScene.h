#pragma once
#include "Singleton.h"

namespace SelfRegistering {

// A `Singleton` that belongs to its scene: created, it becomes the instance when
// there is no live one (it does not survive scene loads); otherwise it stays,
// unregistered.
template <class T>
class SingletonScene : public Singleton<T> {
public:
    void Awake() override { this->RegisterInScene(); }
};

}  // namespace SelfRegistering
