#!/usr/bin/env bash
# profile_cases.sh TANKER: a profile the game cannot read stops the run; one it cannot
# write stops a headless run unless --allow-unsaved, and the stored file is untouched.
set -uo pipefail
tanker=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check NAME WANT TEXT ARGS...
  local name=$1 want=$2 text=$3; shift 3
  out=$("$tanker" "$@" 2>&1 </dev/null); rc=$?
  if [[ $rc -ne $want ]] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL: $name: exit $rc (wanted $want), output:"; printf '%s\n' "$out" | tail -3
    failures=$((failures + 1))
  else
    echo "ok: $name -> $rc"
  fi
}
gold() {  # gold PROFILE AMOUNT: the run passes when the store holds AMOUNT
  printf 'pref expect Gold %s\n' "$2" >"$work/expect.scenario"
  "$tanker" --headless --scenario "$work/expect.scenario" --profile "$1" --allow-unsaved >/dev/null 2>&1
}

# A folder where the store belongs: never played as a fresh profile.
mkdir -p "$work/folder/prefs.sqlite3"
check "folder in place of the store" 2 "The profile cannot be read" \
  --headless --autoplay-mission 1 --profile "$work/folder"
check "... even with --allow-unsaved" 2 "is not a regular file" \
  --headless --seconds 0.1 --profile "$work/folder" --allow-unsaved

# A FIFO in the profile and for the log: refused at once, nothing hangs.
mkdir -p "$work/fifo" && mkfifo "$work/fifo/analytics.jsonl" "$work/log.fifo"
check "FIFO for the log" 2 "log.fifo: not a regular file" --headless --seconds 0.1 --log "$work/log.fifo"
check "FIFO for analytics" 0 "analytics.jsonl: not a regular file" \
  --headless --seconds 0.5 --profile "$work/fifo" --scene Main_Menu

# A store another copy holds: said by process, exit 2; read-only with --allow-unsaved.
mkdir -p "$work/held"
printf 'pref set Gold 2506\n' >"$work/set.scenario"
"$tanker" --headless --scenario "$work/set.scenario" --profile "$work/held" >/dev/null 2>&1
exec 9>>"$work/held/tanker.lock"
flock -n 9 && echo "$$" >"$work/held/tanker.lock"
check "profile held by another process" 2 "is in use by process $$" \
  --headless --seconds 0.1 --profile "$work/held"
check "... played read-only with --allow-unsaved" 0 "read-only" \
  --headless --autoplay-mission 1 --profile "$work/held" --allow-unsaved
printf 'pref expect Gold 2506\nfresh\npref expect Gold 0\npref set Gold 9\n' >"$work/fresh.scenario"
check "... a scenario's fresh empties only its own view" 0 "its files are kept" \
  --headless --scenario "$work/fresh.scenario" --profile "$work/held" --allow-unsaved
exec 9>&-
gold "$work/held" 2506 || { echo "FAIL: the held profile's gold changed"; failures=$((failures + 1)); }

# A stored Gold outside 32 bits is reported as it is and left alone.
python3 - "$work/held/prefs.sqlite3" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1]); db.execute("UPDATE prefs SET value = 4294967296 WHERE key = 'Gold'"); db.commit()
PY
check "Gold outside 32 bits" 2 "the integer 4294967296 (outside 32 bits)" \
  --headless --autoplay-mission 1 --profile "$work/held"
python3 - "$work/held/prefs.sqlite3" <<'PY' || { echo "FAIL: the big Gold was overwritten"; failures=$((failures + 1)); }
import sqlite3, sys
assert sqlite3.connect(sys.argv[1]).execute("SELECT value FROM prefs WHERE key = 'Gold'").fetchone()[0] == 4294967296
PY
# Neither XDG_DATA_HOME nor HOME: the profile goes beside the current folder, and the
# log says where.
mkdir -p "$work/nohome"
out=$(cd "$work/nohome" && env -u HOME -u XDG_DATA_HOME "$tanker" --headless --seconds 0.1 2>&1); rc=$?
if [[ $rc -ne 0 ]] || ! grep -qF "the profile is kept in $work/nohome/tanker-profile" <<<"$out"; then
  echo "FAIL: no HOME: exit $rc"; failures=$((failures + 1))
else
  echo "ok: no HOME -> the log says where"
fi
exit $((failures > 0))
