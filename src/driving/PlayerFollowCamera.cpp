#include "PlayerFollowCamera.h"

#include "PlayerSelection.h"
#include "core/Sequence.h"
#include "engine/TypeTable.h"
#include "vehicle/VehicleController.h"

namespace {
const auto table = TypeTable<PlayerFollowCamera>("PlayerFollowCamera").Extends<FollowCamera>();
}

void PlayerFollowCamera::SetTarget(GameObject* newTarget) {
    // Level scripts hand the camera whichever truck object they hold; the camera keeps
    // to the one the player actually drives.
    const Sequence s(*this);
    GameObject* truck = s.Through(&PlayerSelection::activePlayer);
    const VehicleController* vehicle = truck ? s.ComponentOf<VehicleController>(truck) : nullptr;
    if (!vehicle) {
        FollowCamera::SetTarget(newTarget);
        return;
    }
    FollowCamera::SetTarget(&vehicle->gameObject());
}
