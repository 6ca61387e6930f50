#!/usr/bin/env bash
# played_profile.sh TANKER: the bot plays on a profile that has played before, here at
# the 32-bit limit of gold: a win there pays what the store can hold and still passes.
set -uo pipefail
tanker=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'pref set Gold 2147483647\n' >"$work/full.scenario"
"$tanker" --headless --scenario "$work/full.scenario" --profile "$work/p" >/dev/null 2>&1 || exit 1
out=$("$tanker" --headless --autoplay-mission 1 --profile "$work/p" 2>&1); rc=$?
printf '%s\n' "$out" | grep -v "^\["
[[ $rc -eq 0 ]] && grep -qE "^ +1  won .* 2147483647  +2147483647" <<<"$out" || { echo "FAIL: mission 1 at full gold"; exit 1; }
out=$("$tanker" --headless --autoplay --profile "$work/p" 2>&1); rc=$?
printf '%s\n' "$out" | grep -v "^\["
[[ $rc -eq 0 ]] && grep -qF 'stored: "UnlockedMissions" 9' <<<"$out" || { echo "FAIL: the whole game on a played profile"; exit 1; }
