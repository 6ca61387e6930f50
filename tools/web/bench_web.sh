#!/usr/bin/env bash
# The browser build beside the native window, in turn, both at 1280x720 while the bot drives
# mission 2 through the city in real time: median frame time and fps from the game's own
# progress lines (frames per 5 s of game time, taken while it drives).
#   tools/web/bench_web.sh NATIVE_BUILD WEB_BUILD [SECONDS]
set -euo pipefail
native=$1; web=$(realpath "$2"); seconds=${3:-60}
here=$(cd "$(dirname "$0")" && pwd)
server=
work=$(mktemp -d); trap 'rm -rf "$work"; [[ -z $server ]] || kill $server 2> /dev/null || true' EXIT

# Median of the frame counts between progress lines while driving; prints "ms fps".
median() {
  sed -nE 's/.*#([0-9]+) *\] info  Autoplay: mission 2: driving.*/\1/p' | \
    awk 'NR > 1 { d = $1 - prev; if (d > 0) print d } { prev = $1 }' | sort -n | \
    awk '{ a[NR] = $1 } END { if (NR == 0) { print "- -"; exit } m = a[int((NR + 1) / 2)];
         printf "%.1f %.0f\n", 5000 / m, m / 5 }'
}

timeout $((seconds + 30)) xvfb-run -a -s "-screen 0 1280x720x24" "$native/tanker" --autoplay-mission 2 \
  --profile "$work/native" --log "$work/native.log" > /dev/null 2>&1 || true
read -r native_ms native_fps < <(median < "$work/native.log")

node_dir=$("$here/node_tools.sh" "$web")
python3 -u -m http.server -d "$web/game/site" 0 --bind 127.0.0.1 > "$work/serve.log" 2>&1 &
server=$!
port=
for _ in $(seq 100); do
  port=$(sed -nE 's/^Serving HTTP on .* port ([0-9]+).*/\1/p' "$work/serve.log")
  [[ -n $port ]] && break
  sleep 0.1
done
node "$node_dir/bench_web.mjs" "http://127.0.0.1:$port/index.html" "$seconds" > "$work/web.log"
read -r web_ms web_fps < <(median < "$work/web.log")
grep '^first frame' "$work/web.log"

printf 'mission 2 at 1280x720, median frame time: native window (Xvfb, llvmpipe) %s ms (%s fps), ' "$native_ms" "$native_fps"
printf 'browser (headless Chromium, SwiftShader) %s ms (%s fps)\n' "$web_ms" "$web_fps"
for f in tanker.wasm tanker.js tanker.data; do
  printf '%s %s bytes gzip\n' "$f" "$(gzip -9 -c "$web/game/site/$f" | wc -c)"
done
