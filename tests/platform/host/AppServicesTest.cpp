/*
 * Exercises the application services in two ways: directly through App's static functions, and
 * through scenario text that a ScenarioRunner carries out on the same engine. Both ways end in the
 * AppServices object belonging to that engine, which is then read back for opened addresses, the
 * quit flag and the keep-awake flag. A scenario run reports passed, failed or badInput, and
 * LastMessage says why.
 */
#include "EngineFixture.h"
#include "host/App.h"
#include "host/AppServices.h"
#include "scenario/ScenarioRunner.h"

namespace {
class AppServicesTest : public EngineFixture {
protected:
    // The name passed here is the prefix of the runner's messages, as in "app.scenario:1: ..."
    // further down.
    int Run(const std::string& text) { return runner.RunText("app.scenario", text); }
    ScenarioRunner runner{engine};
    AppServices& app = AppServices::Get(engine);
};
}  // namespace

TEST_F(AppServicesTest, OpenedAddressesAreRecordedAndBadOnesRefused) {
    App::OpenURL(engine, "https://example.org/store");
    App::OpenURL(engine, "-x");
    App::OpenURL(engine, "https://example.org/dev");
    EXPECT_EQ(app.openedUrls(), (std::vector<std::string>{"https://example.org/store", "https://example.org/dev"}));
    // A refused address leaves no trace in openedUrls, so the log line is what shows that the
    // caller was told.
    EXPECT_NE(std::find(DevLog::Lines().begin(), DevLog::Lines().end(),
                        "OpenURL: not a web address (it needs a scheme such as https:): -x"),
              DevLog::Lines().end());
}

TEST_F(AppServicesTest, SettingsAndFlags) {
    EXPECT_EQ(App::PackageIdentifier(engine), "com.tanker.game");
    EXPECT_FALSE(App::IsEditor());
    EXPECT_FALSE(app.quitRequested());
    App::Quit(engine);
    App::SetKeepScreenAwake(engine, true);
    EXPECT_TRUE(app.quitRequested());
    EXPECT_TRUE(app.keepAwake);
}

TEST_F(AppServicesTest, ScenarioCommandsCheckAndDriveTheServices) {
    // The clock lines add up: set to 10:00:00, one second waited, 3600 seconds advanced, hence
    // 11:00:01.
    const char* script = R"(
app-expect quit false
app-expect keep-awake false
set @App App.packageIdentifier "org.example.tanker"
expect @App App.packageIdentifier "org.example.tanker"
expect @App App.isEditor false
call @App App.OpenURL "https://example.org/store"
app-expect url "https://example.org/store"
clock set 2026-12-23T10:00:00
expect @App App.dateTimeText "12/23/2026 10:00:00 AM"
wait 1
clock advance 3600
expect @App App.localTime "2026-12-23T11:00:01"
call @App App.Quit
app-expect quit true
)";
    EXPECT_EQ(Run(script), ScenarioRunner::passed) << runner.LastMessage();
    // This run uses the same services as the one before, so the address opened there is still on
    // record and is named in the message.
    EXPECT_EQ(Run("app-expect url \"https://example.org/other\"\n"), ScenarioRunner::failed);
    EXPECT_EQ(runner.LastMessage(),
              "app.scenario:1: expected opened address https://example.org/other, got only https://example.org/store");
}

TEST_F(AppServicesTest, MalformedScenarioCommandsAreBadInput) {
    // Each line runs as a script of its own, so one bad line cannot hide another. They cover an
    // impossible date, a negative and a non-numeric amount, unknown words and a missing operand.
    for (const char* line : {"clock set 2026-02-30T10:00:00", "clock advance -5", "clock advance soon", "clock stop",
                             "app-expect quit maybe", "app-expect volume 1", "app-expect url"}) {
        EXPECT_EQ(Run(std::string(line) + "\n"), ScenarioRunner::badInput) << line;
    }
}
