#!/usr/bin/env bash
# Prepares WEB_BUILD/test-node: puppeteer-core from npm (its own browser download off; it
# drives the machine's Chromium) and the page scripts of tools/web. Prints the folder.
#   tools/web/node_tools.sh WEB_BUILD
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
node_dir=$(realpath -m "$1/test-node")
mkdir -p "$node_dir"
cp "$here/test/package.json" "$here/test/package-lock.json" "$here/test/test_web.mjs" "$here/bench_web.mjs" "$node_dir/"
if [[ ! -d $node_dir/node_modules/puppeteer-core ]]; then
  (cd "$node_dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >&2)
fi
echo "$node_dir"
