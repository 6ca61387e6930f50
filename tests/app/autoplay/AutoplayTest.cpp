// What the autoplay reports when a run does not go through.
#include "autoplay/Autoplay.h"

#include "engine/Engine.h"
#include "store/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
// Gives each test an engine on the real content with a memory store, which the destructor swaps
// back for the profile store.
class AutoplayTest : public ::testing::Test {
protected:
    AutoplayTest() {
        PlayerPrefs::UseMemoryStore(engine);
        std::string error;
        EXPECT_TRUE(engine.scenes.SetContentDir("content", &error)) << error;
    }
    ~AutoplayTest() override { PlayerPrefs::UseProfileStore(engine); }

    // Runs the bot to its end; its exit code, the report in `out`.
    int Run(Autoplay& bot, std::string& out) {
        std::string error;
        EXPECT_TRUE(bot.Begin(error)) << error;
        // The frame cap of 36000 ends the loop even if the bot never finishes. Step comes before
        // Frame, so no frame runs after the bot has stopped.
        for (int frame = 0; frame < 60 * 600 && bot.Step(); ++frame) engine.Frame();
        std::ostringstream report;
        const int code = bot.Report(report);
        out = report.str();
        return code;
    }

    Engine engine;
};

TEST_F(AutoplayTest, AMissionNotWonInTimeNamesTheMissionTheLegAndTheTrucksState) {
    // The limit reappears in the expected message as "after 20 s".
    Autoplay bot(engine, {.mission = 3, .missionLimit = 20.0});  // on the second leg then
    std::string out;
    EXPECT_EQ(Run(bot, out), 1);
    EXPECT_NE(out.find("      3  failed"), std::string::npos) << out;
    // The text stops at the opening bracket because the coordinates after it are not fixed by this
    // test.
    EXPECT_NE(out.find("Autoplay failed: mission 3, leg 2: no win after 20 s of game time; driving, leg 2 to "
                       "/Missions/Mission3/Stops/Fuel2; truck at ("),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("s left on the clock"), std::string::npos) << out;
}

TEST_F(AutoplayTest, StuckInTheMenusSaysWhereAndAfterWhichPress) {
    // A limit this short runs out before any button is pressed, so the message has an empty last
    // press, and the 0.2 s shows as 0.
    Autoplay bot(engine, {.menuLimit = 0.2});
    std::string out;
    EXPECT_EQ(Run(bot, out), 1);
    EXPECT_NE(out.find("Autoplay failed: in the menus before mission 1: no mission started after 0 s in the menus "
                       "(scene Consent, last press )"),
              std::string::npos)
        << out;
}

TEST_F(AutoplayTest, OneMissionWonIsASuccess) {
    Autoplay bot(engine, {.mission = 8});
    std::string out;
    EXPECT_EQ(Run(bot, out), 0) << out;
    // Asserted rather than expected, because front() on an empty list is undefined.
    ASSERT_EQ(bot.results().size(), 1u);
    EXPECT_TRUE(bot.results().front().won);
    EXPECT_EQ(bot.results().front().stops, 2);  // the helping point and the farm
    // The gold gained must cover at least the tally, and more is accepted.
    EXPECT_GE(bot.results().front().goldAfter - bot.results().front().goldBefore, bot.results().front().tally);
}
}  // namespace
