/*
 * Checks when the read-only banner shows: hidden while the profile is writable, up one frame after
 * the profile is marked read-only, with the given reason inside its message, and gone after OK.
 */
#include "EngineFixture.h"
#include "engine/Profile.h"
#include "ui/ProfileNotice.h"
#include "ui/Text.h"

namespace {
class ProfileNoticeTest : public EngineFixture {
protected:
    ProfileNoticeTest() {
        Open("tests/fixtures/ui/widgets.json");
        ProfileNotice::Create(engine);
    }
    bool BannerUp() const { return engine.FindByPath("/-ProfileNotice/Banner")->activeInHierarchy(); }
};
}  // namespace

TEST_F(ProfileNoticeTest, AReadOnlyProfileIsSaidOnTheFirstScreenUntilThePlayerPutsItAway) {
    Run(0.5);
    EXPECT_FALSE(BannerUp());  // a writable profile says nothing
    Profile::SetReadOnly(engine, "the profile folder /p is in use by process 4711");
    engine.Frame();
    ASSERT_TRUE(BannerUp());
    EXPECT_EQ(Get<Text>("/-ProfileNotice/Banner/Strip/Message").text,
              "Read-only profile: the profile folder /p is in use by process 4711. Your progress is shown, but nothing "
              "new will be kept.");
    Click("/-ProfileNotice/Banner/Strip/OK");
    engine.Frame();
    EXPECT_FALSE(BannerUp());
    // The profile is still read-only during this second, so a notice that looked only at that
    // state would come up again here.
    Run(1.0);
    EXPECT_FALSE(BannerUp());  // once put away it stays away
}
