/*
 * Loads the gameplay scene with a stored truck number and checks that the driver child with the
 * same index is the one shown. The number is read as the scene comes up, so each test stores it
 * first.
 */
#include "core/GameController.h"
#include "core/StoreKeys.h"
#include "driving/DriverSelection.h"
#include "menus/MenusFixture.h"
#include "store/PlayerPrefs.h"

namespace {

class DriverSelectionTest : public MenusFixture {};

TEST_F(DriverSelectionTest, ShowsTheDriverOfTheSelectedTruck) {
    PlayerPrefs::SetInt(engine, StoreKeys::PlayerData, 2);
    Load("Gameplay");
    auto* drivers = &Get<DriverSelection>("/Drivers");
    EXPECT_EQ(GameController::Instance(engine).ref_DriverSelection.Get(), drivers);
    EXPECT_EQ(drivers->driverNum, 2);
    EXPECT_EQ(drivers->activeDriver.Get(), &Object("/Drivers/Driver2"));
    EXPECT_TRUE(Shown("/Drivers/Driver2"));
    EXPECT_FALSE(Shown("/Drivers/Driver0"));
}

TEST_F(DriverSelectionTest, ADriverTheSceneLacksIsReportedAndNoneShown) {
    PlayerPrefs::SetInt(engine, StoreKeys::PlayerData, 3);
    Load("Gameplay");
    auto* drivers = &Get<DriverSelection>("/Drivers");
    EXPECT_EQ(drivers->activeDriver.Get(), nullptr);
    // The fixture has Driver0 to Driver2, so index 3 is one past the end; there is no fallback to
    // another driver.
    EXPECT_EQ(LogCount("DriverSelection: children[3] is absent"), 1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown("/Drivers/Driver" + std::to_string(i)));
}

}  // namespace
