/*
 * Registers the component with the game controller, then switches on the child object whose
 * position matches the stored PlayerData number.
 */
#include "DriverSelection.h"

#include "core/GameController.h"
#include "core/SceneContent.h"
#include "core/StoreKeys.h"
#include "engine/TypeTable.h"
#include "store/PlayerPrefs.h"

namespace {
const auto table = TypeTable<DriverSelection>("DriverSelection")
                       .Reading("driverNum", &DriverSelection::driverNum)
                       .Reading("activeDriver", &DriverSelection::activeDriver)
                       .Operation("SetDriver", &DriverSelection::SetDriver);
}

void DriverSelection::Awake() {
    Singleton<GameController>::Instance().ref_DriverSelection = this;
    SetDriver();
}

void DriverSelection::SetDriver() {
    driverNum = PlayerPrefs::GetInt(StoreKeys::PlayerData, 0);
    const auto& drivers = gameObject().children();
    // With three children, 0 to 2 pick one; -1 or 3 leaves no active driver, and nothing is
    // switched on.
    if (driverNum < 0 || static_cast<size_t>(driverNum) >= drivers.size()) {
        activeDriver = nullptr;
        SceneContent::Element(drivers, driverNum, "DriverSelection", "children");
        return;
    }
    activeDriver = drivers[static_cast<size_t>(driverNum)].get();
    // The other children are left as they are.
    activeDriver->SetActive(true);
}
