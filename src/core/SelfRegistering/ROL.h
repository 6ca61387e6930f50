#pragma once
#include "engine/Component.h"

namespace SelfRegistering {

// An empty component base: the root of the `SingletonPro` line.
class ROL : public Component {};

}  // namespace SelfRegistering
