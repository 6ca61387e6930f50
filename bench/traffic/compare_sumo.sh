#!/usr/bin/env bash
# Runs the traffic grid benchmark, in both tiers, and the same grid in SUMO side by side,
# on one core, and prints the figures in vehicle-updates per second and both tiers' ratios
# to SUMO last.
#   bench/traffic/compare_sumo.sh [BUILD_DIR] [ROUNDS]    (defaults: build, 5)
# The grid: 10 x 10 junctions 100 m apart, two-lane roads (one lane each way), a light at
# every junction with the same plan on both sides (3 s yellow, 6 s green, 2 s all-red per
# direction), 660 vehicles on long random routes, 1,800 steps of 0.02 s. SUMO gets its
# routes made beforehand (randomTrips.py with duarouter, outside the timed run) and its
# departures spread over the first 20 s so that all the vehicles asked for get onto the
# roads; the figure compared is its own vehicle-updates per second (vehicles running per
# step, per second of wall time), as ours is. The three run in turn, ROUNDS times each,
# pinned to the same core, and the medians are compared (a shared machine's load comes and
# goes). SUMO (the Debian package `sumo`, installed by `make bench-deps`) is skipped when
# it is not installed; this script installs nothing.
set -euo pipefail

build=${1:-build}
rounds=${2:-5}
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

ours_once() {  # tier: Drive (all under physics) or Far (all in the far tier)
    taskset -c "$core" "$bench" --benchmark_filter="TrafficGrid$1/$vehicles/" --benchmark_format=json 2>/dev/null |
        python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print(round(b["vehicle_updates_per_s"]), round(b["moving_share"], 3))'
}

export SUMO_HOME=${SUMO_HOME:-/usr/share/sumo}
have_sumo=1
if ! command -v sumo >/dev/null || ! command -v netgenerate >/dev/null || ! command -v duarouter >/dev/null ||
    [[ ! -f "$SUMO_HOME/tools/randomTrips.py" ]]; then
    have_sumo=0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
end=$(python3 -c "print($steps * $step_length)")
if ((have_sumo)); then
    netgenerate --grid --grid.number 10 --grid.length 100 --default.lanenumber 1 \
        --default-junction-type traffic_light --tls.green.time 6 --tls.yellow.time 3 --tls.allred.time 2 \
        -o "$work/grid.net.xml" >/dev/null 2>&1
    # Departures spread over 20 s, each on a route through 40 waypoints so that none
    # arrives before the end, routed by duarouter now rather than inside the timed run.
    python3 "$SUMO_HOME/tools/randomTrips.py" -n "$work/grid.net.xml" -o "$work/trips.xml" -r "$work/routes.xml" \
        -b 0 -e 20 -p "$(python3 -c "print(20 / $vehicles)")" --intermediate 40 --seed 1 >/dev/null 2>&1
fi

sumo_once() {
    local report
    report=$(taskset -c "$core" sumo -n "$work/grid.net.xml" -r "$work/routes.xml" --step-length $step_length \
                 --end "$end" --no-step-log --no-warnings --duration-log.statistics \
                 --summary-output "$work/summary.xml" 2>&1)
    grep -oP 'UPS: \K[0-9.]+' <<<"$report" | awk '{printf "%d\n", $1}'
}

echo "== Tanker: $vehicles vehicles, $steps fixed steps, both tiers, $rounds rounds on core $core"
((have_sumo)) && echo "== SUMO $(sumo --version 2>/dev/null | head -1 | awk '{print $NF}'): the same grid, in turn"
: >"$work/near"
: >"$work/far"
: >"$work/theirs"
for ((i = 1; i <= rounds; ++i)); do
    read -r near moving < <(ours_once Drive)
    read -r far farMoving < <(ours_once Far)
    echo "$near" >>"$work/near"
    echo "$far" >>"$work/far"
    line="round $i: Tanker physics tier $near (moving share $moving), far tier $far (moving share $farMoving)"
    if ((have_sumo)); then
        theirs=$(sumo_once)
        echo "$theirs" >>"$work/theirs"
        line="$line, SUMO $theirs"
    fi
    echo "$line"
done
near=$(median <"$work/near")
far=$(median <"$work/far")
echo "Tanker vehicle-updates per second (medians): physics tier $near, far tier $far"
if ((!have_sumo)); then
    echo "== SUMO is not installed (Debian package 'sumo', make bench-deps): skipped"
    exit 0
fi
theirs=$(median <"$work/theirs")
running=$(python3 -c "
import xml.etree.ElementTree as ET
r = [float(s.get('running')) for s in ET.parse('$work/summary.xml').getroot()]
print(round(sum(r) / len(r)), round(max(r)))")
echo "SUMO vehicle-updates per second (median): $theirs (vehicles running: mean and most $running)"
python3 -c "print('== ratio to SUMO: physics tier %.2f, far tier %.2f' % ($near / $theirs, $far / $theirs))"
