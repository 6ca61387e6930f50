#include "PlayerFollowCamera.h"

#include "PlayerSelection.h"
#include "core/GameController.h"
#include "core/SceneContent.h"
#include "engine/TypeTable.h"
#include "vehicle/VehicleController.h"

namespace {
const auto table = TypeTable<PlayerFollowCamera>("PlayerFollowCamera").Extends<FollowCamera>();
}

void PlayerFollowCamera::SetTarget(GameObject* newTarget) {
    // Level scripts hand the camera whichever truck object they hold; the camera keeps
    // to the one the player actually drives.
    const PlayerSelection* player = GameController::Instance().ref_PlayerSelection.Get();
    GameObject* truck = player ? player->activePlayer.Get() : nullptr;
    const VehicleController* vehicle = truck ? truck->GetComponentInChildren<VehicleController>(true) : nullptr;
    if (!vehicle) {
        SceneContent::Missing("PlayerFollowCamera", "PlayerSelection.activePlayer (its VehicleController)");
        FollowCamera::SetTarget(newTarget);
        return;
    }
    FollowCamera::SetTarget(&vehicle->gameObject());
}
