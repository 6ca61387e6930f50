#!/usr/bin/env bash
# Unpacks the desktop package into a temporary root and plays mission 1 headless with the
# installed binary, started from another folder, on a profile of its own.
#   tools/package_test.sh PACKAGE_DIR
set -euo pipefail
deb=$(ls "$1"/tanker_*.deb | head -n1)
root=$(mktemp -d); elsewhere=$(mktemp -d)
trap 'rm -rf "$root" "$elsewhere"' EXIT
dpkg -x "$deb" "$root"
for f in usr/bin/tanker usr/share/tanker/content/build.json usr/share/applications/tanker.desktop \
         usr/share/icons/hicolor/256x256/apps/tanker.png; do
  [[ -e $root/$f ]] || { echo "package test: $f is not in $(basename "$deb")" >&2; exit 1; }
done
cd "$elsewhere"
XDG_DATA_HOME=$elsewhere/data "$root/usr/bin/tanker" --headless --autoplay-mission 1 | tee run.txt
grep -Eq '^ +1 +won' run.txt || { echo "package test: the installed game did not win mission 1" >&2; exit 1; }
echo "package test: $(basename "$deb") installs and plays"
