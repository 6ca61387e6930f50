// The store's speed: reads, writes that are durable when they return, and ten writes
// made durable together as one group (a mission's end), on a database file in the
// system's temporary folder (both journal modes).
#include "store/PrefStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tanker-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string File() const { return path + "/prefs.sqlite3"; }

private:
    std::string path;
};

bool OpenWithKeys(PrefStore& store, const BenchFolder& folder, benchmark::State& state) {
    std::string notice, error;
    if (!store.Open(folder.File(), notice, error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    // A store of the game's size: a few dozen keys and the XML record.
    for (int i = 0; i < 40; ++i) store.WriteInt("Key" + std::to_string(i), i, error);
    store.WriteString("SaveSelectorData", std::string(600, 'x'), error);
    return true;
}

void StoreRead(benchmark::State& state) {
    BenchFolder folder;
    PrefStore store;
    if (!OpenWithKeys(store, folder, state)) return;
    int64_t sum = 0;
    for (auto _ : state) sum += store.Read("Key17").integer;
    benchmark::DoNotOptimize(sum);
    state.counters["reads/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// `keys` keys written as the game writes them: one by one, each durable when it
// returns, or as one group (ten keys: a mission's end).
void StoreWrites(benchmark::State& state, PrefStore::Journal journal, int keys, bool grouped) {
    BenchFolder folder;
    PrefStore store(journal);
    if (!OpenWithKeys(store, folder, state)) return;
    std::string error;
    int32_t n = 0;
    for (auto _ : state) {
        if (grouped) store.BeginGroup(error);
        ++n;
        for (int i = 0; i < keys; ++i) {
            if (!store.WriteInt("Key" + std::to_string(i), n, error)) state.SkipWithError(error.c_str());
        }
        if (grouped && !store.EndGroup(error)) state.SkipWithError(error.c_str());
    }
    state.counters["events/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
}  // namespace

BENCHMARK(StoreRead);
BENCHMARK_CAPTURE(StoreWrites, OneWal, PrefStore::Journal::Wal, 1, false)->UseRealTime();
BENCHMARK_CAPTURE(StoreWrites, OneRollback, PrefStore::Journal::Rollback, 1, false)->UseRealTime();
BENCHMARK_CAPTURE(StoreWrites, TenSingleWal, PrefStore::Journal::Wal, 10, false)->UseRealTime();
BENCHMARK_CAPTURE(StoreWrites, TenGroupedWal, PrefStore::Journal::Wal, 10, true)->UseRealTime();
BENCHMARK_CAPTURE(StoreWrites, TenSingleRollback, PrefStore::Journal::Rollback, 10, false)->UseRealTime();
BENCHMARK_CAPTURE(StoreWrites, TenGroupedRollback, PrefStore::Journal::Rollback, 10, true)->UseRealTime();
