#include "PlayerFollowCamera.h"

#include "PlayerSelection.h"
#include "core/GameController.h"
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

void PlayerFollowCamera::OnEnable() {
    // Only when there is a player truck to take: a camera shown without one keeps its
    // target, and the missing truck is reported when a script hands it one.
    const PlayerSelection* selection = GameController::Instance(engine()).ref_PlayerSelection.Get();
    if (selection && selection->activePlayer.Get()) SetTarget(target.Get());
}
