#!/usr/bin/env bash
# Fetches the Debian source packages of the libraries the browser build compiles to wasm,
# through a private apt configuration: the machine's own archive lines as `deb-src`, with
# lists of its own under OUT. The system's apt sources are read, never changed.
#   tools/web/fetch_sources.sh OUT PACKAGE...
set -euo pipefail
out=$1; shift
apt_dir=$out/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"

# deb822 files: every stanza becomes a deb-src stanza; one-line files: `deb ` lines become `deb-src `.
for f in /etc/apt/sources.list.d/*.sources; do
  [[ -f $f ]] || continue
  sed -E 's/^Types:.*/Types: deb-src/' "$f" > "$apt_dir/sources.list.d/$(basename "$f")"
done
: > "$apt_dir/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [[ -f $f ]] || continue
  sed -nE 's/^deb (.*)/deb-src \1/p' "$f" >> "$apt_dir/sources.list"
done

apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
          -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
          -o "Dir::State::Lists=$apt_dir/lists"
          -o "Dir::Cache=$apt_dir/cache"
          -o "APT::Sandbox::User=root")
stamp=$apt_dir/updated
[[ -f $stamp ]] || { apt-get "${apt_opts[@]}" update -qq && touch "$stamp"; }

cd "$out"
for pkg in "$@"; do
  if compgen -G "${pkg}_*.dsc" > /dev/null; then continue; fi
  apt-get "${apt_opts[@]}" source -qq "$pkg"
done
