/*
 * Exercises the links in a text, the analytics events, the ad settings and the rewarded video, and
 * reads their effects from outside: opened addresses, log lines, event names in the analytics log,
 * error texts. Several tests load the same fixture scene and then act on its objects by path. The
 * fixture empties the profile first, because the event log lives there and would otherwise carry
 * events from elsewhere into the exact comparisons.
 */
#include "EngineFixture.h"
#include "ads/AdNetwork.h"
#include "analytics/AnalyticsService.h"
#include "core/GameController.h"
#include "engine/Profile.h"
#include "engine/ResolveContext.h"
#include "engine/TypeInfo.h"
#include "host/AppServices.h"
#include "services/FireBaseListener.h"
#include "services/MediationSettings.h"
#include "services/WayfarerAdsHelperClass.h"
#include "ui/LinkText.h"

#include <climits>

namespace {
class ServicesTest : public EngineFixture {
protected:
    // An empty profile: the analytics log holds this test's events only.
    ServicesTest() {
        UseContent("content");
        Profile::Reset(engine);
    }
    std::vector<std::string> Events() { return AnalyticsService::ReadNames(AnalyticsService::LogPath(engine)); }
    // Runs an operation by its name through the type information, with no arguments. A failed
    // ASSERT_TRUE returns from this helper only; the calling test goes on.
    void Call(FireBaseListener& listener, const char* operation) {
        std::string error;
        Component* component = &listener;
        ASSERT_TRUE(
            listener.typeInfo()->FindOperation(operation)->call(component, {}, ResolveContext::Runtime(engine), error))
            << error;
    }
};
}  // namespace

TEST_F(ServicesTest, ALinkOpensTheFirstEntryOfItsNameAndOneWithoutAnEntryOpensNothing) {
    Load("tests/fixtures/services/links.json");
    auto* text = &Get<LinkText>("/Question");
    EXPECT_TRUE(text->ClickLink("terms"));
    // The click is accepted and logged although no address belongs to it, so the list below holds
    // the terms address alone.
    EXPECT_TRUE(text->ClickLink("news"));
    EXPECT_EQ(LogCount("Click on the news"), 1);
    EXPECT_EQ(AppServices::Get(engine).openedUrls(), std::vector<std::string>{"https://tanker.example.org/terms"});
}

TEST_F(ServicesTest, LinksAreHeardOnlyUntilTheObjectIsFirstSwitchedOff) {
    Load("tests/fixtures/services/links.json");
    Object("/Question").SetActive(false);
    // Switching the object on again does not bring the listening back, even after a frame has
    // passed.
    Object("/Question").SetActive(true);
    engine.Frame();
    Get<LinkText>("/Question").ClickLink("privacy");
    EXPECT_EQ(LogCount("Click on the privacy"), 0);
    EXPECT_TRUE(AppServices::Get(engine).openedUrls().empty());
}

TEST_F(ServicesTest, ALinkRecordWithAnUnknownFieldRefusesTheScene) {
    std::string error;
    EXPECT_FALSE(engine.scenes.LoadSceneNow("tests/fixtures/services/bad_link_record.json", &error));
    EXPECT_NE(error.find("unknown field url of HyperLinkDetails record"), std::string::npos) << error;
}

TEST_F(ServicesTest, TheLatestCatalogueIsTheInstanceAndEachGatesOnItsOwnFlag) {
    Load("tests/fixtures/services/links.json");
    auto* second = &Get<FireBaseListener>("/SecondFireBase");
    EXPECT_EQ(FireBaseListener::FireBaseListener_ins(engine), second);
    EXPECT_TRUE(Get<FireBaseListener>("/FireBase").InitSuccessful);
    Call(*second, "RateUs_Panel_Opened");
    Call(Get<FireBaseListener>("/FireBase"), "RateUs_Panel_Opened");
    // Two calls leave one event. It is that of /FireBase, whose own flag is set, although the
    // other object is the instance.
    EXPECT_EQ(Events(), std::vector<std::string>{"GameOver_RateUs_Panel_Opened"});
}

TEST_F(ServicesTest, TheLevelAfterTheLargestIndexIsWrittenWithoutWrappingRound) {
    Load("tests/fixtures/services/links.json");
    GameController::Instance(engine).levelNum = INT_MAX;
    Call(Get<FireBaseListener>("/FireBase"), "Pause_Panel_Opened");
    // The event carries levelNum + 1. For INT_MAX that is 2147483648, which no longer fits an int,
    // so the sum has to be made in a wider type.
    EXPECT_EQ(Events().back(), "Level_2147483648_Paused");
}

TEST_F(ServicesTest, TheAdsAccountIdentifiersComeFromTheContentSettings) {
    MediationSettings::Of(engine).EnsureLoaded();
    EXPECT_EQ(MediationSettings::Of(engine).rewardedAdUnitId, "tanker-rewarded-video");
    EXPECT_EQ(MediationSettings::Of(engine).appId, "tanker-local-app");
    std::string error;
    // The error names the first problem in full and only counts the others, three in all here.
    EXPECT_FALSE(MediationSettings::Of(engine).Load("tests/fixtures/services/MediationSettings.json", error));
    EXPECT_NE(error.find("MediationSettings.json: /: bannerAdUnitId: missing (and 2 more)"), std::string::npos)
        << error;
    // Check judges a text without loading it and lists all its problems. The unknown field comes
    // first although it stands last in the text.
    const auto problems = MediationSettings::Check("m.json", R"({"appId": "app", "rewardedAdUnitId": "rewarded", )"
                                                             R"("testDeviceId": 42, "bannerId": "b"})");
    const std::vector<std::string> expected{"m.json: /: bannerId: unknown field", "m.json: /: bannerAdUnitId: missing",
                                            "m.json: /: interstitialAdUnitId: missing",
                                            "m.json: /: testDeviceId: expected string, got number 42"};
    EXPECT_EQ(problems, expected);
    // Neither the refused file nor the checked text, which has an appId of its own, has changed
    // the loaded settings.
    EXPECT_EQ(MediationSettings::Of(engine).appId, "tanker-local-app");
}

TEST_F(ServicesTest, ACallbackHandedToTheFacadeRunsAfterEveryLaterVideoToo) {
    AdNetwork& network = AdNetwork::Get(engine);
    network.SetLoaded(true);
    int heard = 0;
    // The callback stays registered after its video, so whatever it captures by reference must
    // stay valid as long as videos can finish.
    WayfarerAdsHelperClass::ShowRewardedVideo(engine, [&] { ++heard; });
    network.FinishVideo();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(WayfarerAdsHelperClass::IsRewardedAvailable(engine));
    // The finished video is used up and the next takes loadSeconds to load; the extra 0.05 s steps
    // past that moment.
    engine.RunSeconds(network.loadSeconds + 0.05);
    ASSERT_TRUE(WayfarerAdsHelperClass::IsRewardedAvailable(engine));
    // No callback is handed over this time, so the second count can only come from the first one.
    WayfarerAdsHelperClass::ShowRewardedVideo(engine);
    network.FinishVideo();
    EXPECT_EQ(heard, 2);
}
