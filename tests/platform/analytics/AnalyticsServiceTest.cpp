/*
 * Checks the analytics log from both ends: events go in through LogEvent and are read back as raw
 * JSON, through ReadNames and through the scenario command analytics-expect. Each test has its own
 * engine, whose profile is moved to a temporary folder before the first event is logged. The place
 * that analytics-expect has reached in the log lasts from one Run to the next, so the order of
 * logging and checking matters within a test.
 */
#include "analytics/AnalyticsService.h"
#include "engine/Engine.h"
#include "engine/Profile.h"
#include "host/AppServices.h"
#include "scenario/ScenarioRunner.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>

namespace {
class AnalyticsServiceTest : public ::testing::Test {
protected:
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and a constructor
    // cannot do that.
    AnalyticsServiceTest() { EXPECT_TRUE(Profile::UseTemporaryFolder(engine)); }
    int Run(const std::string& text) { return runner.RunText("analytics.scenario", text); }
    Engine engine;
    // Declared after the engine it refers to, so it is built later and destroyed first.
    ScenarioRunner runner{engine};
};
}  // namespace

TEST_F(AnalyticsServiceTest, EachEventIsOneJsonLineWithTheLocalTimeAndTheNameAsItStands) {
    double moment = 0;
    ASSERT_TRUE(LocalClock::ParseIso("2026-12-23T10:00:00", moment));
    // A quarter of a second is exact in binary, so the milliseconds come out as .250 with no
    // rounding to allow for.
    AppServices::Get(engine).clock.Set(moment + 0.25);
    AnalyticsService::LogEvent(engine, "GamePlay_Loading_Panel_Opened: Level No 0");
    AnalyticsService::LogEvent(engine, "a \"quoted\" name");

    std::ifstream in(AnalyticsService::LogPath(engine));
    std::string first;
    ASSERT_TRUE(std::getline(in, first));
    const auto event = nlohmann::json::parse(first);
    EXPECT_EQ(event["time"], "2026-12-23T10:00:00.250");
    EXPECT_EQ(event["name"], "GamePlay_Loading_Panel_Opened: Level No 0");
    EXPECT_EQ(AnalyticsService::ReadNames(AnalyticsService::LogPath(engine)),
              (std::vector<std::string>{"GamePlay_Loading_Panel_Opened: Level No 0", "a \"quoted\" name"}));
}

TEST_F(AnalyticsServiceTest, LinesThatAreNoEventAreSkippedWhenReadBack) {
    AnalyticsService::LogEvent(engine, "first");
    // One line does not parse, the other parses but has no name. The temporary stream closes at
    // the end of the statement, so both lines are in the file before the next event is appended.
    std::ofstream(AnalyticsService::LogPath(engine), std::ios::app) << "not json\n{\"time\":1}\n";
    AnalyticsService::LogEvent(engine, "second");
    EXPECT_EQ(AnalyticsService::ReadNames(AnalyticsService::LogPath(engine)),
              (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(AnalyticsService::ReadNames(Profile::Folder(engine) + "/absent.jsonl").empty());
}

TEST_F(AnalyticsServiceTest, ScenarioChecksMoveOnPastWhatTheyFound) {
    AnalyticsService::LogEvent(engine, "Level_1_Paused");
    AnalyticsService::LogEvent(engine, "Level_1_Paused_Closed");
    // Each check that passes uses up its event, so after two of them nothing is left and "none"
    // holds.
    EXPECT_EQ(Run("analytics-expect \"Level_1_Paused\"\nanalytics-expect \"Level_1_Paused_Closed\"\n"
                  "analytics-expect none\n"),
              ScenarioRunner::passed)
        << runner.LastMessage();
    AnalyticsService::LogEvent(engine, "Level_1_Paused_Closed");
    // The next unread event is the second Level_1_Paused_Closed. The expected name is only its
    // beginning, which is not enough, and the real Level_1_Paused lies behind the place already
    // reached.
    EXPECT_EQ(Run("analytics-expect \"Level_1_Paused\"\n"), ScenarioRunner::failed);
    EXPECT_NE(runner.LastMessage().find("\"Level_1_Paused_Closed\""), std::string::npos) << runner.LastMessage();
    AnalyticsService::LogEvent(engine, "Level_2_Started");
    EXPECT_EQ(Run("analytics-expect none\n"), ScenarioRunner::failed);
    // An emptied profile starts the count again.
    AnalyticsService::LogEvent(engine, "before");
    EXPECT_EQ(Run("fresh\nanalytics-expect none\n"), ScenarioRunner::passed) << runner.LastMessage();
    AnalyticsService::LogEvent(engine, "after");
    EXPECT_EQ(Run("analytics-expect \"after\"\n"), ScenarioRunner::passed) << runner.LastMessage();
    // A command without its argument is bad input, kept apart from a check that ran and failed.
    EXPECT_EQ(Run("analytics-expect\n"), ScenarioRunner::badInput);
}
