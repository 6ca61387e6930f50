/*
 * Takes rewarded videos through loading, showing and ending, on the engine's clock. Two listeners
 * append a letter each when a video is completed, so one string tells how often the reward came
 * and in which order. A video that ends, watched or closed early, makes the network load the next
 * by itself. The last test does the same through scenario commands, which skip the waiting.
 */
#include "ads/AdNetwork.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "scenario/ScenarioRunner.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/UILayout.h"

#include <gtest/gtest.h>

namespace {
const std::string unit = "rewarded-unit";

class AdNetworkTest : public ::testing::Test {
protected:
    AdNetworkTest() {
        DevLog::ClearLines();
        // "ab" means one reward in order of subscription; a doubled one would read "abab" and an
        // early close leaves the string empty.
        network.rewardedVideoCompleted.Add(network, [this] { heard += "a"; });
        network.rewardedVideoCompleted.Add(network, [this] { heard += "b"; });
    }
    void RunSeconds(double seconds) { engine.RunSeconds(seconds); }
    bool ScreenShown() const { return engine.FindByPath("/-AdNetwork/VideoScreen")->activeSelf(); }
    std::string ScreenText(const std::string& path) const {
        return engine.FindByPath("/-AdNetwork/VideoScreen/" + path)->GetComponent<Text>()->text;
    }
    // Returns void because gtest's ASSERT macros need it. The extra 0.05 s carries the clock past
    // the end of loading.
    void LoadAndShow() {
        network.LoadRewardedVideo(unit);
        RunSeconds(network.loadSeconds + 0.05);
        ASSERT_TRUE(network.IsRewardedVideoAvailable(unit));
        network.ShowRewardedVideo(unit);
        ASSERT_TRUE(network.isShowing());
    }

    // Declared before network, which is fetched from it; members are initialised in this order.
    Engine engine;
    AdNetwork& network = AdNetwork::Get(engine);
    std::string heard;
};
}  // namespace

TEST_F(AdNetworkTest, NothingShowsBeforeAVideoHasLoaded) {
    network.ShowRewardedVideo(unit);
    EXPECT_FALSE(network.isShowing());
    network.LoadRewardedVideo(unit);
    RunSeconds(network.loadSeconds - 0.1);
    EXPECT_FALSE(network.IsRewardedVideoAvailable(unit));
    network.ShowRewardedVideo(unit);
    EXPECT_FALSE(network.isShowing());
    EXPECT_FALSE(ScreenShown());
    // 0.1 s short plus 0.15 s lands 0.05 s past the load time, so the video becomes available
    // inside this step.
    RunSeconds(0.15);
    EXPECT_TRUE(network.IsRewardedVideoAvailable(unit));
    // The two refused calls above must not count as shown.
    EXPECT_EQ(network.shownCount(), 0);
}

TEST_F(AdNetworkTest, AWatchedVideoRewardsOnceInOrderAndTheNextOneLoads) {
    LoadAndShow();
    EXPECT_TRUE(ScreenShown());
    EXPECT_EQ(ScreenText("Countdown"), "5");
    EXPECT_EQ(ScreenText("Close/Label"), "Skip");
    RunSeconds(network.videoSeconds - 0.1);
    EXPECT_EQ(heard, "");
    RunSeconds(0.15);
    EXPECT_EQ(heard, "ab");
    EXPECT_FALSE(network.isShowing());
    EXPECT_FALSE(ScreenShown());
    EXPECT_FALSE(network.IsRewardedVideoAvailable(unit));
    // No new LoadRewardedVideo call: the network has to start this load itself when the video
    // ends.
    RunSeconds(network.loadSeconds + 0.05);
    EXPECT_TRUE(network.IsRewardedVideoAvailable(unit));
    EXPECT_EQ(heard, "ab");
    EXPECT_EQ(network.completedCount(), 1);
}

TEST_F(AdNetworkTest, AnEarlyCloseRewardsNothingButLoadsTheNext) {
    LoadAndShow();
    RunSeconds(1.0);
    engine.FindByPath("/-AdNetwork/VideoScreen/Close")->GetComponent<Button>()->Click();
    EXPECT_FALSE(network.isShowing());
    EXPECT_EQ(heard, "");
    // Runs past the moment the closed video would have ended, so a reward that was merely late
    // would show up too.
    RunSeconds(network.loadSeconds + network.videoSeconds);
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(network.IsRewardedVideoAvailable(unit));
}

TEST_F(AdNetworkTest, InAWindowTheWatchedVideoWaitsForItsCloseButton) {
    // The video now stays up after its countdown reaches 0, and the button's label turns from
    // "Skip" to "Close".
    network.closeWhenWatched = false;
    LoadAndShow();
    RunSeconds(network.videoSeconds + 1.0);
    EXPECT_TRUE(network.isShowing());
    EXPECT_EQ(ScreenText("Countdown"), "0");
    EXPECT_EQ(ScreenText("Close/Label"), "Close");
    // The close button sits in the top right corner of the window.
    const auto rect = UILayout::ScreenRectOf(*engine.FindByPath("/-AdNetwork/VideoScreen/Close"), {1280, 720});
    ASSERT_TRUE(rect.has_value());
    // 1120 + 140 = 1260, which leaves 20 to the right edge of 1280, the same as the gap at the
    // top.
    EXPECT_EQ(*rect, (ScreenRect{1120, 20, 140, 60}));
    engine.FindByPath("/-AdNetwork/VideoScreen/Close")->GetComponent<Button>()->Click();
    EXPECT_EQ(heard, "ab");
}

TEST_F(AdNetworkTest, ASecondStartKeepsTheFirstConsent) {
    int started = 0;
    network.Initialize(false, [&] { ++started; });
    // The differing consent value and the shared counter show that the repeated call changes
    // nothing: consent stays false and one callback has run.
    network.Initialize(true, [&] { ++started; });
    EXPECT_TRUE(network.isInitialized());
    EXPECT_FALSE(network.userConsent());
    EXPECT_EQ(started, 1);
}

TEST_F(AdNetworkTest, ScenarioCommandsFinishCloseAndProvideVideos) {
    ScenarioRunner runner(engine);
    // With no video showing the command is understood but cannot be carried out, hence failed;
    // "maybe" below is no valid argument, hence badInput.
    EXPECT_EQ(runner.RunText("ads.scenario", "ads complete\n"), ScenarioRunner::failed);
    EXPECT_EQ(runner.RunText("ads.scenario", "ads loaded maybe\n"), ScenarioRunner::badInput);
    EXPECT_EQ(runner.RunText("ads.scenario", "ads loaded true\n"), ScenarioRunner::passed);
    EXPECT_TRUE(network.IsRewardedVideoAvailable("a unit never asked for"));
    network.ShowRewardedVideo(unit);
    EXPECT_EQ(runner.RunText("ads.scenario", "ads close-early\n"), ScenarioRunner::passed);
    EXPECT_EQ(heard, "");
    // Provides the next video at once, where the network's own load would take loadSeconds.
    EXPECT_EQ(runner.RunText("ads.scenario", "ads loaded true\n"), ScenarioRunner::passed);
    network.ShowRewardedVideo(unit);
    // The count is 1 although two videos were shown, because the one closed early is not a
    // completion.
    EXPECT_EQ(runner.RunText("ads.scenario", "ads complete\nexpect @AdNetwork AdNetwork.completedCount 1\n"),
              ScenarioRunner::passed)
        << runner.LastMessage();
    EXPECT_EQ(heard, "ab");
    EXPECT_EQ(runner.RunText("ads.scenario", "ads loaded false\n"), ScenarioRunner::passed);
    // The network's own load would be done by now, so the forced "false" must outlast it.
    RunSeconds(network.loadSeconds + 0.05);
    EXPECT_FALSE(network.IsRewardedVideoAvailable(unit));
}
