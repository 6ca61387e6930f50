#!/usr/bin/env bash
# Runs the traffic grid benchmark and the same grid in SUMO side by side, on one core
# each, and prints both figures in vehicle-updates per second and their ratio.
#   bench/traffic/compare_sumo.sh [BUILD_DIR] [ROUNDS]    (defaults: build, 3)
# The grid: 10 x 10 junctions 100 m apart, two-lane roads (one lane each way), a
# traffic light at every junction, 660 vehicles inserted at the start on long random
# routes, 1,800 steps of 0.02 s. The two run in turn, ROUNDS times each, on the same core,
# and the median of each is compared (a shared machine's load comes and goes).
# SUMO (the Debian package `sumo`: sumo, netgenerate and tools/randomTrips.py) is
# skipped when it is not installed; this script installs nothing.
set -euo pipefail

build=${1:-build}
rounds=${2:-3}
root=$(cd "$(dirname "$0")/../.." && pwd)
[[ "$build" = /* ]] || build="$root/$build"
bench="$build/tanker_bench"
vehicles=660
steps=1800
step_length=0.02
core=${TANKER_BENCH_CORE:-0}

if [[ ! -x "$bench" ]]; then
    echo "no $bench: run 'make build' first" >&2
    exit 2
fi

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

ours_once() {
    taskset -c "$core" "$bench" --benchmark_filter="TrafficGridDrive/$vehicles/" --benchmark_format=json 2>/dev/null |
        python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print(round(b["vehicle_updates_per_s"]), round(b["moving_share"], 3))'
}

export SUMO_HOME=${SUMO_HOME:-/usr/share/sumo}
have_sumo=1
if ! command -v sumo >/dev/null || ! command -v netgenerate >/dev/null || [[ ! -f "$SUMO_HOME/tools/randomTrips.py" ]]; then
    have_sumo=0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
end=$(python3 -c "print($steps * $step_length)")
if ((have_sumo)); then
    netgenerate --grid --grid.number 10 --grid.length 100 --default.lanenumber 1 \
        --default-junction-type traffic_light -o "$work/grid.net.xml" >/dev/null 2>&1
    # All vehicles depart within the first second (0.0015 s apart), each on a route
    # through 40 waypoints so that none arrives before the end.
    python3 "$SUMO_HOME/tools/randomTrips.py" -n "$work/grid.net.xml" -o "$work/trips.xml" \
        -b 0 -e 1 -p 0.0015 --intermediate 40 --seed 1 >/dev/null 2>&1
fi

sumo_once() {
    local report
    report=$(taskset -c "$core" sumo -n "$work/grid.net.xml" -r "$work/trips.xml" --step-length $step_length \
                 --end "$end" --no-step-log --no-warnings --duration-log.statistics \
                 --summary-output "$work/summary.xml" 2>&1)
    grep -oP 'UPS: \K[0-9.]+' <<<"$report" | awk '{printf "%d\n", $1}'
}

echo "== Tanker: $vehicles vehicles, $steps fixed steps, $rounds rounds on core $core"
((have_sumo)) && echo "== SUMO $(sumo --version 2>/dev/null | head -1 | awk '{print $NF}'): the same grid, in turn"
: >"$work/ours"
: >"$work/theirs"
for ((i = 1; i <= rounds; ++i)); do
    read -r ups moving < <(ours_once)
    echo "$ups" >>"$work/ours"
    line="round $i: Tanker $ups (moving share $moving)"
    if ((have_sumo)); then
        theirs=$(sumo_once)
        echo "$theirs" >>"$work/theirs"
        line="$line, SUMO $theirs"
    fi
    echo "$line"
done
ours=$(median <"$work/ours")
echo "Tanker vehicle-updates per second (median): $ours"
if ((!have_sumo)); then
    echo "== SUMO is not installed (Debian package 'sumo'): skipped"
    exit 0
fi
theirs=$(median <"$work/theirs")
running=$(python3 -c "
import xml.etree.ElementTree as ET
r = [float(s.get('running')) for s in ET.parse('$work/summary.xml').getroot()]
print(round(sum(r) / len(r)))")
echo "SUMO vehicle-updates per second (median): $theirs (on average $running vehicles running)"
python3 -c "print('== ratio Tanker / SUMO: %.2f' % ($ours / $theirs))"
