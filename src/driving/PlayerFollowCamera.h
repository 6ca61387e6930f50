#pragma once
#include "vehicle/FollowCamera.h"

// The driving camera of the gameplay scene: the vehicle package's follow camera that,
// whatever target it is handed, follows the player's truck, the object carrying the
// VehicleController of the registry's `PlayerSelection.activePlayer`. Without a player
// truck it reports that and follows what it was handed.
class PlayerFollowCamera : public FollowCamera {
public:
    void SetTarget(GameObject* newTarget) override;
};
