#!/usr/bin/env bash
# fuzz.sh BUILD SECONDS JOBS: builds the fuzz targets with clang and libFuzzer in BUILD
# and runs each for SECONDS (all at once), then prints executions and findings per
# target. New inputs go to BUILD/corpus/TARGET (the committed corpus under fuzz/corpus
# is read, never written); findings (crashes, leaks, hangs over 10 s) to
# BUILD/findings/TARGET. Exit 1 when anything was found.
set -euo pipefail
build=$1; seconds=$2; jobs=$3
cd "$(dirname "$0")/.."
targets=(SceneLoader TemplateLoader Scenario LockRecord)
[[ -f fuzz/DailyRewardDateFuzz.cpp ]] && targets+=(DailyRewardDate)

if ! command -v clang++ >/dev/null; then
  echo "make fuzz needs clang (apt-get install clang); running the corpora only" >&2
  exec make test-sanitize JOBS="$jobs" CTEST_ARGS="-R ^fuzz\."
fi
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANKER_FUZZ=ON
fi
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"

for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/findings/$t"
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$t/" "$build/corpus/$t" "fuzz/corpus/$t" \
    >"$build/findings/$t.log" 2>&1 &
done
wait || true

status=0
printf '%-16s %14s %10s %9s\n' target executions "corpus" findings
for t in "${targets[@]}"; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/findings/$t.log" | tail -1)
  found=$(find "$build/findings/$t" -type f | wc -l)
  units=$(find "$build/corpus/$t" "fuzz/corpus/$t" -type f | wc -l)
  printf '%-16s %14s %10s %9s\n' "$t" "${runs:-?}" "$units" "$found"
  if [[ $found -ne 0 || -z "$runs" ]]; then
    status=1
    echo "  see $build/findings/$t.log and $build/findings/$t/" >&2
  fi
done
exit $status
