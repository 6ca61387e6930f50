// A writer process is killed with SIGKILL at random moments, again and again; every
// write it reported as returned must be in the store afterwards, every group of
// writes must be there whole or not at all, and the store must always open as a
// store. The number of kills comes from TANKER_STORE_KILLS (200 when unset).
#include "StoreFolder.h"
#include "store/PrefStore.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <random>
#include <thread>

namespace {
constexpr int defaultKills = 200;
constexpr int groupSize = 10;  // about what a mission's end writes

int Kills() {
    const char* text = std::getenv("TANKER_STORE_KILLS");
    int kills = 0;
    if (!text || std::from_chars(text, text + std::strlen(text), kills).ec != std::errc() || kills <= 0) {
        return defaultKills;
    }
    return kills;
}

// What the writer tells the test, once each step has returned.
struct Report {
    enum Kind : int32_t {
        Single,
        GroupBegun,
        GroupEnded
    };
    int32_t kind;
    int32_t n;
};

std::string Key(int run, int32_t n) { return "r" + std::to_string(run) + "." + std::to_string(n); }
std::string GroupKey(int run, int32_t n, int k) { return Key(run, n) + ".g" + std::to_string(k); }

void Tell(int fd, Report::Kind kind, int32_t n) {
    const Report report{kind, n};
    if (write(fd, &report, sizeof report) != sizeof report) _exit(5);
}

// The child: for ever, a numbered single write (and "last"), then a numbered group
// of writes. Never returns.
[[noreturn]] void Writer(const std::string& path, int run, int reportFd) {
    PrefStore store;
    std::string notice, error;
    if (!store.Open(path, notice, error) || !notice.empty()) _exit(3);
    for (int32_t n = 1;; ++n) {
        if (!store.WriteInt(Key(run, n), n, error) || !store.WriteString("last", std::to_string(n), error)) _exit(4);
        Tell(reportFd, Report::Single, n);
        Tell(reportFd, Report::GroupBegun, n);
        if (!store.BeginGroup(error)) _exit(6);
        for (int k = 0; k < groupSize; ++k) {
            if (!store.WriteInt(GroupKey(run, n, k), n, error)) _exit(7);
        }
        if (!store.EndGroup(error)) _exit(8);
        Tell(reportFd, Report::GroupEnded, n);
    }
}

struct RunResult {
    int32_t singles = 0;  // the last single write reported
    int32_t groups = 0;   // the last group reported whole
    bool killedInGroup = false;
    int lost = 0;
    int halfKept = 0;
    bool opened = false;
};

void DrainReports(int fd, RunResult& result) {
    Report report{};
    while (read(fd, &report, sizeof report) == sizeof report) {
        if (report.kind == Report::Single) result.singles = report.n;
        if (report.kind == Report::GroupEnded) result.groups = report.n;
        result.killedInGroup = report.kind == Report::GroupBegun;
    }
}

void Check(PrefStore& store, int run, RunResult& result) {
    for (int32_t n = 1; n <= result.singles; ++n) {
        const PrefStore::Entry e = store.Read(Key(run, n));
        if (e.kind != PrefStore::Entry::Kind::Int || e.integer != n) ++result.lost;
    }
    const PrefStore::Entry last = store.Read("last");
    if (result.singles > 0 && (last.kind != PrefStore::Entry::Kind::String || std::stoi(last.text) < result.singles)) {
        ++result.lost;
    }
    // The group after the last reported one may have been committed before its report.
    for (int32_t n = 1; n <= result.groups + 1; ++n) {
        int kept = 0;
        for (int k = 0; k < groupSize; ++k) kept += store.Read(GroupKey(run, n, k)).integer == n ? 1 : 0;
        if (kept != 0 && kept != groupSize) ++result.halfKept;
        if (n <= result.groups && kept != groupSize) ++result.lost;
    }
}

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
    DrainReports(fds[0], result);
    close(fds[0]);

    PrefStore store;
    std::string notice, error;
    result.opened = store.Open(path, notice, error) && notice.empty();
    Check(store, run, result);
    return result;
}
}  // namespace

TEST(StoreCrashTest, EveryReportedWriteSurvivesASigkillGroupsAreWholeOrAbsentAndTheStoreAlwaysOpens) {
    StoreFolder folder;
    const std::string path = folder.File("prefs.sqlite3");
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> microseconds(500, 40000);
    const int kills = Kills();
    long singles = 0, groups = 0;
    int lost = 0, halfKept = 0, unopenable = 0, inGroup = 0;
    for (int run = 0; run < kills; ++run) {
        const RunResult r = KillOnce(path, run, std::chrono::microseconds(microseconds(random)));
        singles += r.singles;
        groups += r.groups;
        lost += r.lost;
        halfKept += r.halfKept;
        inGroup += r.killedInGroup ? 1 : 0;
        unopenable += r.opened ? 0 : 1;
    }
    std::cout << kills << " kills (" << inGroup << " inside a group), " << singles << " reported single writes, "
              << groups << " reported groups of " << groupSize << ", " << lost << " lost, " << halfKept
              << " groups half kept, " << unopenable << " times the store did not open\n";
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(halfKept, 0);
    EXPECT_EQ(unopenable, 0);
    EXPECT_GT(singles, kills);  // the kills did land in the middle of writing
    EXPECT_GT(inGroup, 0);      // and some in the middle of a group
    for (const std::string& file : folder.Files()) EXPECT_EQ(file.find("corrupt"), std::string::npos) << file;
}
