#!/usr/bin/env bash
# Serves the browser build on a free localhost port and plays it in headless Chromium
# (tools/web/test/test_web.mjs; puppeteer-core from npm, its own browser download off).
#   tools/web/test_web.sh WEB_BUILD
set -euo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
node_dir=$("$here/node_tools.sh" "$build")
mkdir -p "$build/shots"
# A port of its own (0: the system picks a free one), so no other server answers instead.
python3 -u -m http.server -d "$build/game/site" 0 --bind 127.0.0.1 > "$build/serve.log" 2>&1 &
server=$!
trap 'kill $server 2> /dev/null || true' EXIT
port=
for _ in $(seq 100); do
  port=$(sed -nE 's/^Serving HTTP on .* port ([0-9]+).*/\1/p' "$build/serve.log")
  [[ -n $port ]] && break
  kill -0 $server 2> /dev/null || break
  sleep 0.1
done
[[ -n $port ]] || { echo "test-web: the page server did not start: $(cat "$build/serve.log")" >&2; exit 1; }
rm -f "$build"/shots/layout_*.json
node "$node_dir/test_web.mjs" "http://127.0.0.1:$port/index.html" "$build/shots"
# The page's layouts, by the same rules as the game's own layout check.
python3 "$here/../layout_check.py" --reports "$build"/shots/layout_*.json
