#pragma once
#include "vehicle/FollowCamera.h"

// The driving camera of the gameplay scene: the vehicle package's follow camera that,
// whatever target it is handed, follows the player's truck, the object carrying the
// VehicleController of the registry's `PlayerSelection.activePlayer`. Without a player
// truck it reports that and follows what it was handed. Shown (the hand-over to the
// truck), it takes the player's truck as its target at once.
class PlayerFollowCamera : public FollowCamera {
public:
    void SetTarget(GameObject* newTarget) override;
    void OnEnable() override;
};
