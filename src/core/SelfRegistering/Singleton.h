#pragma once
#include "BasicSingleton.h"

namespace SelfRegistering {

// A component that is its engine's one instance. Created: if a live instance exists,
// this object is destroyed; else it becomes the instance and survives scene loads.
// `Instance(engine)` finds or makes one.
template <class T>
class Singleton : public BasicSingleton<T, Component> {};

}  // namespace SelfRegistering
