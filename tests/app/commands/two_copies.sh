#!/usr/bin/env bash
# two_copies.sh TANKER: two copies of the game started at once on one profile, both
# claiming the daily reward: one holds the profile, the other is refused naming the
# process that holds it (or, started after, finds the reward claimed); it is paid once.
set -uo pipefail
tanker=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
printf 'pref expect Gold 100\n' >"$work/expect.scenario"
for round in 1 2 3 4 5; do
  profile=$work/profile$round
  mkdir -p "$profile"
  "$tanker" --headless --scenario "$here/claim.scenario" --profile "$profile" >"$work/a" 2>&1 &
  a=$!
  "$tanker" --headless --scenario "$here/claim.scenario" --profile "$profile" >"$work/b" 2>&1 &
  b=$!
  wait $a; rcA=$?
  wait $b; rcB=$?
  refused=$(grep -l "is in use by process" "$work/a" "$work/b" | wc -l)
  # A copy that starts once the other has ended holds the profile and finds the day claimed.
  late=$(grep -l "Day1 clickable, got inactive" "$work/a" "$work/b" | wc -l)
  codes="$rcA $rcB"
  if ! "$tanker" --headless --scenario "$work/expect.scenario" --profile "$profile" >"$work/gold" 2>&1; then
    echo "FAIL: round $round: the reward was not paid exactly once: $(tail -1 "$work/gold")"; failures=$((failures + 1))
  elif [[ "$codes" != "0 0" && ! ( $refused -eq 1 && ( "$codes" == "0 2" || "$codes" == "2 0" ) ) &&
          ! ( $late -eq 1 && ( "$codes" == "0 1" || "$codes" == "1 0" ) ) ]]; then
    echo "FAIL: round $round: exits $codes, $refused refused, $late late"; cat "$work/a" "$work/b" | grep -v "^\[" | tail -4
    failures=$((failures + 1))
  else
    echo "ok: round $round: exits $codes, $refused refused, $late late, paid once"
  fi
done
exit $((failures > 0))
