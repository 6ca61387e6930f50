#pragma once
#include "SingletonPro.h"

namespace SelfRegistering {

// As `SingletonScene`, on the `SingletonPro` instance.
template <class T>
class SingletonScenePro : public SingletonPro<T> {
public:
    void Awake() override { this->RegisterInScene(); }
};

}  // namespace SelfRegistering
