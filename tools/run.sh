#!/usr/bin/env bash
# Plays the game: in a window when a display is there, otherwise the autoplay bot
# plays it headless.
set -euo pipefail
bin=$1; shift
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$bin" "$@"
fi
exec "$bin" --headless --autoplay "$@"
