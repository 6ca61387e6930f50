#!/usr/bin/env bash
# Serves the browser build on localhost and plays it in headless Chromium
# (tools/web/test/test_web.mjs; puppeteer-core from npm, its own browser download off).
#   tools/web/test_web.sh WEB_BUILD PORT
set -euo pipefail
build=$(realpath "$1"); port=$2
here=$(cd "$(dirname "$0")" && pwd)
node_dir=$("$here/node_tools.sh" "$build")
mkdir -p "$build/shots"
python3 -m http.server -d "$build/game/site" "$port" --bind 127.0.0.1 > "$build/serve.log" 2>&1 &
server=$!
trap 'kill $server 2> /dev/null || true' EXIT
for _ in $(seq 50); do
  curl -sf "http://127.0.0.1:$port/index.html" > /dev/null && break
  sleep 0.1
done
node "$node_dir/test_web.mjs" "http://127.0.0.1:$port/index.html" "$build/shots"
