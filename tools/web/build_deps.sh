#!/usr/bin/env bash
# Compiles the libraries the game links to wasm with Debian's emscripten, from the Debian
# source packages (tools/web/fetch_sources.sh), into OUT/prefix. Each library is built once:
# a stamp under OUT/stamps keeps it, so a second run only checks them.
#   tools/web/build_deps.sh OUT JOBS
set -euo pipefail
out=$(realpath -m "$1"); jobs=${2:-4}
here=$(cd "$(dirname "$0")" && pwd)
src=$out/src; prefix=$out/prefix; stamps=$out/stamps; work=$out/work
mkdir -p "$src" "$prefix" "$stamps" "$work"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

"$here/fetch_sources.sh" "$src" libsdl2 freetype libsdl2-ttf libsdl2-mixer bullet recastnavigation sqlite3 pugixml

dir_of() { find "$src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }

# emcmake cmake over a source package, then install into the prefix.
cmake_lib() {
  local name=$1 dir=$2; shift 2
  [[ -f $stamps/$name ]] && return 0
  echo "web deps: building $name"
  emcmake cmake -S "$dir" -B "$work/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" > "$work/$name.configure.log"
  cmake --build "$work/$name" -j "$jobs" > "$work/$name.build.log"
  cmake --install "$work/$name" > "$work/$name.install.log"
  touch "$stamps/$name"
}

cmake_lib sdl2 "$(dir_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
cmake_lib freetype "$(dir_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib sdl2_ttf "$(dir_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_FREETYPE=ON
cmake_lib sdl2_mixer "$(dir_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF
cmake_lib bullet "$(dir_of bullet)" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_EXTRAS=OFF \
  -DBUILD_UNIT_TESTS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF -DUSE_DOUBLE_PRECISION=OFF \
  -DINSTALL_LIBS=ON -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF
cmake_lib recast "$(dir_of recastnavigation)" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
  -DRECASTNAVIGATION_EXAMPLES=OFF
cmake_lib pugixml "$(dir_of pugixml)" -DPUGIXML_BUILD_TESTS=OFF

# SQLite: its amalgamation is made from the source tree (with the machine's tclsh), then compiled.
if [[ ! -f $stamps/sqlite ]]; then
  echo "web deps: building sqlite"
  sq=$work/sqlite; mkdir -p "$sq"
  (cd "$sq" && "$(dir_of sqlite3)/configure" > configure.log && make sqlite3.c > amalgamation.log)
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$sq/sqlite3.c" -o "$sq/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$sq/sqlite3.o"
  mkdir -p "$prefix/include" && cp "$sq/sqlite3.h" "$sq/sqlite3ext.h" "$prefix/include/"
  touch "$stamps/sqlite"
fi
echo "web deps: ready in $prefix"
