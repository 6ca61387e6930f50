#!/usr/bin/env bash
# expect_run.sh CODE TEXT COMMAND...: runs COMMAND, shows its output, and passes when
# it exits with CODE and (unless TEXT is empty) printed TEXT.
set -uo pipefail
want=$1; text=$2; shift 2
out=$("$@" 2>&1); rc=$?
printf '%s\n' "$out"
if [[ $rc -ne $want ]]; then
  echo "expect_run: exit code $rc, expected $want" >&2
  exit 1
fi
if [[ -n "$text" ]] && ! grep -qF -- "$text" <<<"$out"; then
  echo "expect_run: output lacks: $text" >&2
  exit 1
fi
exit 0
