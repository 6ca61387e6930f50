#pragma once
#include "BasicSingleton.h"
#include "ROL.h"

namespace SelfRegistering {

// As `Singleton`, on the `ROL` base, with an instance of its own.
template <class T>
class SingletonPro : public BasicSingleton<T, ROL> {};

}  // namespace SelfRegistering
