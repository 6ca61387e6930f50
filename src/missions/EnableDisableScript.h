#pragma once
#include "engine/BindingList.h"
#include "engine/Component.h"

// A relay for scene authors: calls `whenIEnable` each time this component becomes
// enabled and active (also when its object is switched on) and `whenIDisable` each
// time it stops being so (also when its object is switched off).
class EnableDisableScript : public Component {
public:
    BindingList whenIEnable;
    BindingList whenIDisable;

    void OnEnable() override { whenIEnable.Invoke(); }
    void OnDisable() override { whenIDisable.Invoke(); }
};
