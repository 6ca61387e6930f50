#!/usr/bin/env bash
# Plays the game: in a window when a display is there, otherwise headless.
set -euo pipefail
bin=$1; shift
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$bin" "$@"
fi
exec "$bin" --headless "$@"
