/*
 * Drives the daily reward panel through the game's own main menu: the tests load the scene, click
 * a day by its object path and check the stored values, the component's fields and the developer
 * log. Only the countdown text is tested as a plain static function, without an engine. What
 * passes from one start of the menu to the next goes through PlayerPrefs, so the tests of stored
 * claim times load Main_Menu a second time. The last test swaps the memory store for a folder
 * shared by forked processes and puts the memory store back at its end.
 */
#include "../platform/store/StoreFolder.h"
#include "GameMenusFixture.h"
#include "core/StoreKeys.h"
#include "engine/Profile.h"
#include "menus/Daily_Reward.h"
#include "store/PlayerPrefs.h"
#include "ui/Button.h"
#include "ui/Text.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {
const std::string panel = "/Canvas/DailyReward";

class Daily_RewardTest : public GameMenusFixture {
protected:
    // The menu's first start: the panel opens by itself.
    void Open() {
        Load("Main_Menu");
        engine.Frame();
        reward = &Get<Daily_Reward>(panel);
        ASSERT_NE(reward, nullptr);
    }
    // Days count from 1 in the object names, while the stored CurrentItem counts from 0: claiming
    // day 1 moves it from 0 to 1, which offers Day2.
    void ClaimDay(int day) { Click(panel + "/Days/Day" + std::to_string(day)); }
    // Belongs to the scene that Open loaded. After another Load the tests fetch the component
    // afresh instead of using this pointer.
    Daily_Reward* reward = nullptr;
};
}  // namespace

TEST(Daily_RewardCountdown, ShowsHoursWithinTheDayMinutesAndSecondsWithoutLeadingZeros) {
    // Fractions are cut, not rounded, so 86399.98 still reads 23:59:59. Whole days drop out:
    // 90000.2 is 86400 + 3600 + 0.2 and reads 1:0:0.
    const struct {
        double secondsLeft;
        const char* shown;
    } cases[] = {
        {0.4, "0:0:0"},
        {59.9, "0:0:59"},
        {3723.5, "1:2:3"},
        {86399.98, "23:59:59"},
        {86400.0, "0:0:0"},
        {90000.2, "1:0:0"},
        {7 * 86400.0 + 9.0, "0:0:9"},
    };
    for (const auto& c : cases) EXPECT_EQ(Daily_Reward::CountdownText(c.secondsLeft), c.shown) << c.secondsLeft;
}

TEST_F(Daily_RewardTest, AClaimTimeIsStoredToTheWholeSecondAndReadBackAsTheSameMoment) {
    // A day after this moment the day, month and year all roll over, so a carry lost in any of
    // them shows.
    SetClock("2026-12-31T23:30:15");
    Open();
    ClaimDay(1);
    EXPECT_EQ(PlayerPrefs::GetString(engine, StoreKeys::FutureDate), "2027-01-01T23:30:15");
    EXPECT_EQ(reward->i_Years, 2027);
    EXPECT_EQ(reward->s_Months, "1");
    EXPECT_EQ(reward->i_Seconds, 15);
    EXPECT_EQ(reward->FutureDate, reward->TempFutureDate);
    // The next start of the menu reads back exactly that moment.
    const double claimedUntil = reward->FutureDate;
    // The panel opens by itself only on the very first start, hence the gift button here.
    Load("Main_Menu");
    Click("/Canvas/TopBar/GiftButton");
    Run(0.2);
    EXPECT_EQ(Get<Daily_Reward>(panel).FutureDate, claimedUntil);
    EXPECT_FALSE(Get<Daily_Reward>(panel).canClaimReward);
}

TEST_F(Daily_RewardTest, ASecondPressWhileTheResultIsOpenPaysNothingMore) {
    Open();
    ClaimDay(1);
    ASSERT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::Gold), 100);
    // Day2 can be pressed, so the refusal below comes from the claim itself and not from a
    // disabled button.
    ASSERT_TRUE(Get<Button>(panel + "/Days/Day2").interactable);
    ClaimDay(2);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::Gold), 100);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::CurrentItem), 1);
    EXPECT_TRUE(Shown(panel + "/RewardDialog/FailedHeading"));
}

TEST_F(Daily_RewardTest, AnEmptyClaimTimeIsClaimableWithoutComplaintAndAnUnreadableOneIsReported) {
    Open();
    EXPECT_TRUE(reward->canClaimReward);
    EXPECT_EQ(LogCount("FutureDate"), 0);

    // Readable claim times have the form 2027-01-01T23:30:15; this text has another order and an
    // AM mark.
    PlayerPrefs::SetString(engine, StoreKeys::FutureDate, "12/24/2026 10:00:00 AM");
    Load("Main_Menu");
    Click("/Canvas/TopBar/GiftButton");
    Run(0.2);
    EXPECT_EQ(LogCount("the stored FutureDate \"12/24/2026 10:00:00 AM\" is no date-time"), 1);
    EXPECT_TRUE(Get<Daily_Reward>(panel).canClaimReward);
}

TEST_F(Daily_RewardTest, AnOfferedDayPastTheLastIsReportedAndDayOneOffered) {
    // Valid values run from 0 to 6, so 7 is the first one past the end.
    PlayerPrefs::SetInt(engine, StoreKeys::CurrentItem, 7);
    Open();
    EXPECT_GE(LogCount("the stored CurrentItem 7 names none of the 7 days"), 1);
    EXPECT_TRUE(Get<Button>(panel + "/Days/Day1").interactable);
    ClaimDay(1);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::CurrentItem), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::Gold), 100);
}

TEST_F(Daily_RewardTest, MissingCountdownTextsAreReportedOnceNotEveryFrame) {
    Open();
    reward->timer_text = nullptr;
    // Start runs again with the reference gone; the second of frames after it would expose a
    // report repeated per frame.
    reward->Start();
    Run(1.0);
    EXPECT_EQ(LogCount("Daily_Reward: timer_text is absent"), 1);
}

// Two copies of the game on one profile, without the profile's lock between them: both
// show the reward as claimable, both claim at once, and it is paid once (the claim is
// checked again inside its write group, which holds the store's write lock).
TEST_F(Daily_RewardTest, TwoCopiesClaimingAtOnceArePaidOnce) {
    StoreFolder folder;
    // Each copy sends one byte through ready. Nothing is ever written to start: closing its last
    // write end releases both copies at once.
    int start[2], ready[2];
    ASSERT_EQ(pipe(start), 0);
    ASSERT_EQ(pipe(ready), 0);
    pid_t copies[2];
    for (pid_t& copy : copies) {
        copy = fork();
        if (copy != 0) continue;
        // A copy that kept this end open would wait for its own end of file and never wake.
        close(start[1]);
        close(ready[0]);
        if (!Profile::SetFolder(engine, folder.Path().string())) _exit(4);
        PlayerPrefs::UseProfileStore(engine);
        Open();
        // Only the menu's very first start opens the panel by itself: the other copy
        // may come second.
        if (!Shown(panel)) {
            Click("/Canvas/TopBar/GiftButton");
            Run(0.2);
        }
        char go = Get<Daily_Reward>(panel).canClaimReward ? 1 : 0;
        // The read blocks until the parent closes start, then returns 0 for end of file.
        if (write(ready[1], &go, 1) != 1 || read(start[0], &go, 1) != 0) _exit(3);
        ClaimDay(1);
        // Leaves without unwinding the copied fixture or running the remaining tests in the child.
        _exit(0);
    }
    close(start[0]);
    close(ready[1]);
    char claimable[2] = {};
    ASSERT_EQ(read(ready[0], &claimable[0], 1), 1);
    ASSERT_EQ(read(ready[0], &claimable[1], 1), 1);
    EXPECT_EQ(claimable[0] + claimable[1], 2);
    close(start[1]);  // both claim now
    for (pid_t copy : copies) {
        int status = 0;
        ASSERT_EQ(waitpid(copy, &status, 0), copy);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    close(ready[0]);
    ASSERT_TRUE(Profile::SetFolder(engine, folder.Path().string()));
    PlayerPrefs::UseProfileStore(engine);
    // A second payment of day one would leave 200 here.
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::Gold), 100);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::CurrentItem), 1);
    // The engine outlives the local folder, so it must stop using that store first.
    PlayerPrefs::UseMemoryStore(engine);
}
