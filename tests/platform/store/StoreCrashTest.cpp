// A writer process is killed with SIGKILL at random moments, again and again; every
// write it reported as returned must be in the store afterwards, and the store must
// always open as a store.
#include "StoreFolder.h"
#include "store/PrefStore.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <random>
#include <thread>

namespace {
constexpr int kills = 200;

std::string Key(int run, int32_t n) { return "r" + std::to_string(run) + "." + std::to_string(n); }

// The child: writes numbered values for ever and reports each number once its
// writes have returned. Never returns.
[[noreturn]] void Writer(const std::string& path, int run, int reportFd) {
    PrefStore store;
    std::string notice, error;
    if (!store.Open(path, notice, error) || !notice.empty()) _exit(3);
    for (int32_t n = 1;; ++n) {
        if (!store.WriteInt(Key(run, n), n, error) || !store.WriteString("last", std::to_string(n), error)) _exit(4);
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(5);
    }
}

// Reads the reports that reached the pipe; the last one read is the highest.
int32_t DrainReports(int fd) {
    int32_t n = 0, last = 0;
    while (read(fd, &n, sizeof n) == sizeof n) last = n;
    return last;
}

struct RunResult {
    int32_t reported = 0;
    int lost = 0;
    bool opened = false;
};

RunResult KillOnce(const std::string& path, int run, std::chrono::microseconds after) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        Writer(path, run, fds[1]);
    }
    close(fds[1]);
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with status " << status;
    RunResult result;
    result.reported = DrainReports(fds[0]);
    close(fds[0]);

    PrefStore store;
    std::string notice, error;
    result.opened = store.Open(path, notice, error) && notice.empty();
    for (int32_t n = 1; n <= result.reported; ++n) {
        const PrefStore::Entry e = store.Read(Key(run, n));
        if (e.kind != PrefStore::Entry::Kind::Int || e.integer != n) ++result.lost;
    }
    const PrefStore::Entry last = store.Read("last");
    if (result.reported > 0 && (last.kind != PrefStore::Entry::Kind::String || std::stoi(last.text) < result.reported)) {
        ++result.lost;
    }
    return result;
}
}  // namespace

TEST(StoreCrashTest, EveryReportedWriteSurvivesASigkillAndTheStoreAlwaysOpens) {
    StoreFolder folder;
    const std::string path = folder.File("prefs.sqlite3");
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> microseconds(500, 40000);
    long reported = 0;
    int lost = 0, unopenable = 0;
    for (int run = 0; run < kills; ++run) {
        const RunResult r = KillOnce(path, run, std::chrono::microseconds(microseconds(random)));
        reported += r.reported;
        lost += r.lost;
        unopenable += r.opened ? 0 : 1;
    }
    std::cout << kills << " kills, " << reported << " reported writes, " << lost << " lost, " << unopenable
              << " times the store did not open\n";
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(unopenable, 0);
    EXPECT_GT(reported, kills);  // the kills did land in the middle of writing
    for (const std::string& file : folder.Files()) EXPECT_EQ(file.find("corrupt"), std::string::npos) << file;
}
