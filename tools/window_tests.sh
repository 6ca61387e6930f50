#!/usr/bin/env bash
# Runs a window test binary on a virtual display (Xvfb, with Mesa's software
# renderer). Exits 77 (skipped) with a message where no display can be had.
set -uo pipefail
bin=$1; shift
if command -v xvfb-run >/dev/null 2>&1; then
  exec env LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" "$bin" "$@"
fi
if [[ -n "${DISPLAY:-}" ]]; then
  exec "$bin" "$@"
fi
echo "Skipped: no xvfb-run and no display, so the window tests cannot draw (make deps installs xvfb)"
exit 77
