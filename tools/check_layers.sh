#!/usr/bin/env bash
# Fails when a platform source includes a header of the game's subsystems.
set -euo pipefail
src=$1
game_dirs="core|missions|levels|driving|menus|traffic|services|game|demo"
if hits=$(grep -rnE "#include [\"<](\.\./)*($game_dirs)/" "$src/platform"); then
  echo "Platform code includes game headers:" >&2
  echo "$hits" >&2
  exit 1
fi
