// Two game processes on one profile: gold each adds lands on the balance stored at
// the moment of writing, so neither loses the other's payouts.
#include "StoreFolder.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Profile.h"
#include "store/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace {
constexpr int payouts = 2000;

// A child that opens the store, says it is ready through `result` (one byte), waits
// for the start, adds 1 gold `payouts` times and reports through `result` how many of
// them the store took (a write that waited too long for the other is refused, and says so).
pid_t Payer(const std::string& folder, const int start[2], const int result[2]) {
    const pid_t child = fork();
    if (child != 0) return child;
    close(start[1]);
    close(result[0]);
    Engine engine;  // this process's own
    if (!Profile::SetFolder(engine, folder)) _exit(4);
    PlayerPrefs::UseProfileStore(engine);
    if (PlayerPrefs::GetInt(engine, "Gold") != 0 || PlayerPrefs::StorePath(engine).empty()) _exit(5);
    DevLog::ClearLines();
    // Ready: the parent starts both at once (closing its end) when both said so.
    char go = 1;
    if (write(result[1], &go, 1) != 1 || read(start[0], &go, 1) != 0) _exit(3);
    for (int i = 0; i < payouts; ++i) PlayerPrefs::AddInt(engine, "Gold", 1);
    const auto& lines = DevLog::Lines();
    const int refused = static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Store: could not add to \"Gold\"") != std::string::npos;
    }));
    const int taken = payouts - refused;
    _exit(write(result[1], &taken, sizeof taken) == sizeof taken ? 0 : 6);
}
}  // namespace

TEST(TwoProcessesTest, GoldAddedByTwoProcessesAtOnceIsAllThere) {
    StoreFolder folder;
    Engine engine;
    ASSERT_TRUE(Profile::SetFolder(engine, folder.Path().string()));
    PlayerPrefs::UseProfileStore(engine);
    ASSERT_TRUE(PlayerPrefs::SetInt(engine, "Gold", 0));  // the store exists before both open it
    PlayerPrefs::UseMemoryStore(engine);                  // nothing of this process's store is open across the forks
    int start[2], result[2];
    ASSERT_EQ(pipe(start), 0);
    ASSERT_EQ(pipe(result), 0);
    const pid_t payers[] = {Payer(folder.Path().string(), start, result), Payer(folder.Path().string(), start, result)};
    close(start[0]);
    close(result[1]);
    char ready[2];
    ASSERT_EQ(read(result[0], ready, 1) + read(result[0], ready + 1, 1), 2);
    close(start[1]);
    for (pid_t child : payers) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    int taken = 0, total = 0;
    while (read(result[0], &taken, sizeof taken) == sizeof taken) total += taken;
    close(result[0]);
    PlayerPrefs::UseProfileStore(engine);
    EXPECT_GT(total, payouts) << "both processes were paying";
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), total) << "every payout the store took is in the balance";
    Profile::UseTemporaryFolder(engine);
    PlayerPrefs::UseMemoryStore(engine);
}
