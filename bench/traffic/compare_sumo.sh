#!/usr/bin/env bash
# Runs the traffic grid benchmark and the same grid in SUMO side by side, on one core
# each, and prints both figures in vehicle-updates per second and their ratio.
#   bench/traffic/compare_sumo.sh [BUILD_DIR]        (default: build)
# The grid: 10 x 10 junctions 100 m apart, two-lane roads (one lane each way), a
# traffic light at every junction, 660 vehicles inserted at the start on long random
# routes, 1,800 steps of 0.02 s. SUMO (the Debian package `sumo`: sumo, netgenerate and
# tools/randomTrips.py) is skipped when it is not installed; this script installs nothing.
set -euo pipefail

build=${1:-build}
root=$(cd "$(dirname "$0")/../.." && pwd)
bench="$root/$build/tanker_bench"
vehicles=660
steps=1800
step_length=0.02

if [[ ! -x "$bench" ]]; then
    echo "no $bench: run 'make build' first" >&2
    exit 2
fi

echo "== Tanker: $vehicles vehicles, $steps fixed steps"
ours=$(taskset -c 0 "$bench" --benchmark_filter="TrafficGridDrive/$vehicles/" --benchmark_format=json 2>/dev/null |
       python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print(round(b["vehicle_updates_per_s"]))')
echo "vehicle-updates per second: $ours"

export SUMO_HOME=${SUMO_HOME:-/usr/share/sumo}
sumo_home=$SUMO_HOME
if ! command -v sumo >/dev/null || ! command -v netgenerate >/dev/null || [[ ! -f "$sumo_home/tools/randomTrips.py" ]]; then
    echo "== SUMO is not installed (Debian package 'sumo'): skipped"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "== SUMO $(sumo --version 2>/dev/null | head -1 | awk '{print $NF}'): the same grid"
netgenerate --grid --grid.number 10 --grid.length 100 --default.lanenumber 1 \
    --default-junction-type traffic_light -o "$work/grid.net.xml" >/dev/null 2>&1
# All vehicles depart within the first step (a period of 0.02 s / 660 apart would pack
# them; 0.0015 s spreads 660 over the first second), each on a route through 40 waypoints
# so that none arrives before the end.
python3 "$sumo_home/tools/randomTrips.py" -n "$work/grid.net.xml" -o "$work/trips.xml" \
    -b 0 -e 1 -p 0.0015 --intermediate 40 --seed 1 >/dev/null 2>&1
end=$(python3 -c "print($steps * $step_length)")
report=$(taskset -c 0 sumo -n "$work/grid.net.xml" -r "$work/trips.xml" --step-length $step_length --end "$end" \
             --no-step-log --no-warnings --duration-log.statistics --summary-output "$work/summary.xml" 2>&1)
theirs=$(grep -oP 'UPS: \K[0-9.]+' <<<"$report" | awk '{printf "%d", $1}')
running=$(python3 -c "
import xml.etree.ElementTree as ET
r = [float(s.get('running')) for s in ET.parse('$work/summary.xml').getroot()]
print(round(sum(r) / len(r)))")
echo "vehicle-updates per second: $theirs (on average $running vehicles running)"
python3 -c "print('== ratio Tanker / SUMO: %.2f' % ($ours / $theirs))"
