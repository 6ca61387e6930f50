/*
 * Picks the driver character from the stored truck index as the object wakes. Awake registers the
 * component and then calls SetDriver, which reads the index, falling back to 0, and shows that
 * child; its siblings are left as they are.
 */
#include "DriverSelection.h"

#include "core/Sequence.h"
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
    GameController::Instance(engine()).ref_DriverSelection = this;
    SetDriver();
}

void DriverSelection::SetDriver() {
    driverNum = PlayerPrefs::GetInt(engine(), StoreKeys::PlayerData, 0);
    activeDriver = Sequence(*this).Child(driverNum);
    Sequence::SetShown(activeDriver.Get(), true);
}
