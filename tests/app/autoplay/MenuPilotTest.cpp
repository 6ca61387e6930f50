// The bot in the game's own menu scenes, from the consent screen to the gameplay scene.
#include "autoplay/MenuPilot.h"

#include "core/GameController.h"
#include "core/StoreKeys.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "store/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace {
// Plays the "content" scenes frame by frame with a MenuPilot and checks what its presses leave
// behind. A test seeds the player's store, calls PlayToMission, then reads the store, the
// registry's levelNum and the pilot's own tallies. The store must be the in-memory one before any
// seeding, so the constructor switches to it and the destructor switches back. A run that never
// reaches "Gameplay" reports the scene it stuck in and the last press.
class MenuPilotTest : public ::testing::Test {
protected:
    MenuPilotTest() {
        PlayerPrefs::UseMemoryStore(engine);
        std::string error;
        EXPECT_TRUE(engine.scenes.SetContentDir("content", &error)) << error;
    }
    ~MenuPilotTest() override { PlayerPrefs::UseProfileStore(engine); }

    // From the consent scene, a look after every frame, until the gameplay scene loads
    // (at most `seconds`); false if it never does.
    bool PlayToMission(int mission, double seconds = 40.0) {
        std::string error;
        EXPECT_TRUE(engine.scenes.LoadSceneNow("Consent", &error)) << error;
        // Time is counted in frames at 60 a second, so the default 40 seconds allow 2400 frames.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            engine.Frame();
            // Checked before Observe, so the menu pilot never gets a look at the gameplay scene.
            if (Scene() == "Gameplay") return true;
            pilot.Observe(mission);
        }
        return false;
    }
    std::string Scene() const { return engine.scenes.activeScene() ? engine.scenes.activeScene()->name : ""; }
    int Stored(const char* key) { return PlayerPrefs::GetInt(engine, key); }

    Engine engine;
    MenuPilot pilot{engine};
};

TEST_F(MenuPilotTest, AFreshProfileAnswersClaimsSelectsAndStartsTheFirstMission) {
    ASSERT_TRUE(PlayToMission(1)) << "stuck in " << Scene() << " after " << pilot.lastPress();
    // Missions count from 1 and levelNum from 0, so mission 1 is stored as 0.
    EXPECT_EQ(GameController::Instance(engine).levelNum, 0);
    EXPECT_EQ(Stored(StoreKeys::userConsent), 1);
    EXPECT_TRUE(pilot.rewardClaimed());
    EXPECT_EQ(pilot.rewardGold(), 100);  // day 1
    EXPECT_EQ(Stored(StoreKeys::Gold), 100);
    EXPECT_EQ(Stored(StoreKeys::PlayerData), 0);
    EXPECT_EQ(pilot.trucksBought(), 0);
    EXPECT_EQ(pilot.lastPress(), "/Canvas/Controls/NextButton");  // the first mission passes the controls screen
}

TEST_F(MenuPilotTest, GoldThatCoversTheNextTruckBuysAndSelectsIt) {
    PlayerPrefs::SetInt(engine, StoreKeys::Gold, 1200);
    ASSERT_TRUE(PlayToMission(1)) << "stuck in " << Scene() << " after " << pilot.lastPress();
    EXPECT_EQ(pilot.trucksBought(), 1);
    EXPECT_EQ(pilot.spentGold(), 1000);
    // The day's reward joins the seeded gold and the truck's price comes off, which leaves 300.
    EXPECT_EQ(Stored(StoreKeys::Gold), 1200 + 100 - 1000);
    EXPECT_EQ(Stored(StoreKeys::PlayerData), 1);
}

TEST_F(MenuPilotTest, PicksTheTileOfTheMissionItIsAskedFor) {
    PlayerPrefs::SetInt(engine, StoreKeys::UnlockedMissions, 4);
    ASSERT_TRUE(PlayToMission(4)) << "stuck in " << Scene() << " after " << pilot.lastPress();
    EXPECT_EQ(GameController::Instance(engine).levelNum, 3);
}
}  // namespace
