#!/usr/bin/env bash
# argument_cases.sh TANKER: every command line below is refused with exit 2 and its
# message, or (exit 0) accepted; write errors on the results and the log are errors.
set -uo pipefail
tanker=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scenario=$work/ok.scenario
printf 'frames 1\n' >"$scenario"
failures=0

# CODE | TEXT printed | arguments (shell words)
cases=$(cat <<EOF2
2|expected a finite number of 0 or more, got NaN|--headless --seconds NaN
2|expected a finite number of 0 or more, got inf|--headless --seconds inf
2|--seed: an empty value names nothing|--headless --seed ''
2|--scene: an empty value names nothing|--headless --scene ''
2|--profile: an empty value names nothing|--headless --profile ''
2|--log: an empty value names nothing|--headless --log ''
2|--autoplay excludes --autoplay-mission|--headless --autoplay --autoplay-mission 3
2|--scenario excludes --autoplay|--headless --autoplay --scenario $scenario
2|--scene excludes --scenario|--headless --scenario $scenario --scene Demo
2|--bench-frames excludes --autoplay|--bench-frames 5 --autoplay
2|validate excludes --autoplay|--autoplay validate
2|--headless excludes --screenshot|--headless --screenshot $work/s.png --scenario $scenario
2|--skip-intros: only goes with --autoplay|--headless --skip-intros --seconds 0.1
2|/dev/full: not a regular file|--headless --seconds 0.1 --log /dev/full
2|need a display|--autoplay --screenshot $work/s.png --seconds 1
0|Headless run ends|--headless --seconds 0.1 --seed 7
EOF2
)
while IFS='|' read -r want text args; do
  eval "set -- $args"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$tanker" "$@" 2>&1 </dev/null)
  rc=$?
  if [[ $rc -ne $want ]] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL: tanker $args: exit $rc (wanted $want), output:"; printf '%s\n' "$out" | tail -3
    failures=$((failures + 1))
  else
    echo "ok: tanker $args -> $rc"
  fi
done <<<"$cases"

# Results to a full or a closed standard output: the run says so and exits 2.
for redirect in '>/dev/full' '>&-'; do
  out=$(eval "\"$tanker\" --headless --seconds 0.1 $redirect" 2>&1)
  rc=$?
  if [[ $rc -ne 2 ]] || ! grep -qF "Cannot write the results to standard output" <<<"$out"; then
    echo "FAIL: results $redirect: exit $rc, output: $out"; failures=$((failures + 1))
  else
    echo "ok: results $redirect -> 2"
  fi
done
exit $((failures > 0))
