#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// On the parent of the gameplay scene's driver characters: shows the driver that
// belongs to the selected truck (child number "PlayerData"). Registers as the
// registry's `ref_DriverSelection` when its object is created.
class DriverSelection : public Component {
public:
    int driverNum = 0;             // the selected truck index, also the driver's child index
    Ref<GameObject> activeDriver;  // the driver character in use

    void Awake() override;
    // Reads "PlayerData" and shows that child as the active driver.
    void SetDriver();
};
