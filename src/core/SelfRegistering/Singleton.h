#pragma once
#include "BasicSingleton.h"

namespace SelfRegistering {

// A component that is its own process-wide instance. Created: if a live instance
// exists, this object is destroyed; else it becomes the instance and survives scene
// loads. `Instance()` finds or makes one.
template <class T>
class Singleton : public BasicSingleton<T, Component> {};

}  // namespace SelfRegistering
