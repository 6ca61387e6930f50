#!/usr/bin/env bash
# Checks the layering of the source tree: every quoted #include of every folder under
# SRC must name a header of its own folder or of a folder its layer may use (the table
# below), and the folders' include graph must have no cycle. Prints the table it
# enforces; exits 1 with each offending include (file:line) otherwise.
#
#   tools/check_layers.sh SRC          check the tree (the build runs this before compiling)
#   tools/check_layers.sh SRC --graph  also print the folder edges found
#
# A folder is a folder of src/ (src/app/autoplay belongs to app, src/core/SelfRegistering
# to core), or a platform service (platform/engine, platform/physics, ...). Quoted
# includes resolve as the compiler finds them: beside the file, then from src/,
# src/platform/ and src/app/. An include that names no file under SRC is an error too,
# so that a misspelt path cannot slip past the check.
set -euo pipefail
src=${1:?usage: check_layers.sh SRC [--graph]}
show_graph=${2:-}
src=$(cd "$src" && pwd)

# layer: the folders it may include besides its own. "platform" is every platform/*.
table=$(
    cat <<'EOF'
platform/engine:
platform/scenario: platform/engine
platform/store: platform/engine platform/scenario
platform/ui: platform/engine platform/scenario
platform/host: platform/engine platform/scenario
platform/physics: platform/engine platform/scenario
platform/analytics: platform/engine platform/scenario platform/host
platform/ads: platform/engine platform/scenario platform/ui
platform/nav: platform/engine platform/physics
platform/minimap: platform/engine platform/nav
platform/vehicle: platform/engine platform/scenario platform/physics platform/render platform/ui
platform/render: platform/engine platform/ui platform/minimap
platform/audio: platform/engine
demo: platform
core: platform
services: core platform
traffic: core platform
driving: services traffic core platform
menus: services traffic core platform
levels: driving menus services traffic core platform
missions: levels driving menus services traffic core platform
app: missions levels driving menus services traffic core demo platform
EOF
)

# Why each edge between platform services exists (the rest use the engine alone):
#   scenario            every service registers its scenario commands with the runner
#   analytics -> host   event lines are stamped by the local clock
#   ads -> ui           the video screen is built of UI elements
#   nav -> physics      walkable surfaces are the scene's box colliders
#   minimap -> nav      the minimap's route runs along the navigation mesh
#   vehicle -> physics  the truck rides on physics wheels and a rigid body
#   vehicle -> render, ui   the window's input source draws its on-screen controls and
#                       presses the game's UI buttons
#   render -> ui, minimap   the renderer draws the UI and the minimap's state
# Render and audio read what the simulation publishes through engine types (a wheel's
# DrawnPoseSource, the truck's SoundLevelSource), not physics or vehicle headers.

# Libraries only the platform (and the app's window) may include: game code talks to
# the platform's own interfaces.
platform_only='^(SDL|bt|Bullet|LinearMath/|sqlite3|epoxy/|GL/|GLES|recastnavigation/|stb_)'

echo "Allowed include edges (layer: may use):"
echo "$table" | sed 's/^/  /'
echo "  (outside platform/ and app/ no include of SDL, Bullet, SQLite, GL, Recast/Detour or stb)"

find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) | sort >"${TMPDIR:-/tmp}/layers.$$.files"
trap 'rm -f "${TMPDIR:-/tmp}/layers.$$".*' EXIT
files="${TMPDIR:-/tmp}/layers.$$.files"

# One pass over every source: the offending includes on stderr-bound lines marked
# "BAD", the folder edges found marked "EDGE".
report=$(
    awk -v src="$src" -v table="$table" -v platformOnly="$platform_only" '
    function folder(path,   rel, parts, n) {
        rel = substr(path, length(src) + 2)
        n = split(rel, parts, "/")
        if (parts[1] == "platform" && n > 2) return "platform/" parts[2]
        return n > 1 ? parts[1] : "(src)"
    }
    function normal(path,   parts, n, i, out, k, stack) {
        n = split(path, parts, "/"); k = 0
        for (i = 1; i <= n; i++) {
            if (parts[i] == "" || parts[i] == ".") continue
            if (parts[i] == "..") { if (k > 0) k--; continue }
            stack[++k] = parts[i]
        }
        out = ""
        for (i = 1; i <= k; i++) out = out "/" stack[i]
        return out
    }
    function allowed(from, to,   list, n, i) {
        if (from == to) return 1
        if (!(from in may)) return 0
        n = split(may[from], list, " ")
        for (i = 1; i <= n; i++) {
            if (list[i] == to) return 1
            if (list[i] == "platform" && to ~ /^platform\//) return 1
        }
        return 0
    }
    BEGIN {
        n = split(table, rows, "\n")
        for (i = 1; i <= n; i++) {
            split(rows[i], kv, ":")
            sub(/^ +/, "", kv[2]); may[kv[1]] = kv[2]
        }
    }
    FNR == NR { exists[$0] = 1; next }
    /^[ \t]*#[ \t]*include[ \t]*</ {
        from = folder(FILENAME)
        if (from ~ /^platform\// || from == "app") next
        inc = $0; sub(/^[^<]*</, "", inc); sub(/>.*/, "", inc)
        if (inc ~ platformOnly)
            print "BAD " substr(FILENAME, length(src) + 2) ":" FNR ": " from " may not include <" inc "> (a platform library)"
        next
    }
    /^[ \t]*#[ \t]*include[ \t]*"/ {
        inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
        dir = FILENAME; sub(/\/[^\/]*$/, "", dir)
        target = ""
        split(dir "|" src "|" src "/platform|" src "/app", roots, "|")
        for (r = 1; r <= 4; r++) {
            candidate = normal(roots[r] "/" inc)
            if (candidate in exists) { target = candidate; break }
        }
        where = substr(FILENAME, length(src) + 2) ":" FNR
        if (target == "") { print "BAD " where ": \"" inc "\" names no file under src/"; next }
        from = folder(FILENAME); to = folder(target)
        if (from == "(src)" || !(from in may)) { print "BAD " where ": folder " from " has no row in the table"; next }
        if (from != to) print "EDGE " from " " to
        if (!allowed(from, to)) print "BAD " where ": " from " may not include " to " (\"" inc "\")"
    }
    ' "$files" $(cat "$files")
)

edges=$(echo "$report" | sed -n 's/^EDGE //p' | sort -u)
bad=$(echo "$report" | sed -n 's/^BAD //p')
status=0
if [[ -n $bad ]]; then
    echo "Includes outside the layer table:" >&2
    echo "$bad" | sed 's/^/  /' >&2
    status=1
fi

# tsort reports a loop in the folder graph; the table itself must be acyclic too.
check_acyclic() {
    local what=$1 pairs=$2 out
    if ! out=$(echo "$pairs" | tsort 2>&1 >/dev/null) || [[ -n $out ]]; then
        echo "The $what has a cycle between folders:" >&2
        echo "$out" | sed 's/^/  /' >&2
        status=1
    fi
}
table_pairs=$(echo "$table" | awk -F: '{ n = split($2, to, " "); for (i = 1; i <= n; i++) if (to[i] != "platform") print $1, to[i] }')
check_acyclic "layer table" "$table_pairs"
check_acyclic "include graph of src/" "$edges"

if [[ $show_graph == --graph ]]; then
    echo "Folder include edges found ($(echo "$edges" | grep -c .)):"
    echo "$edges" | sed 's/ / -> /; s/^/  /'
fi
if [[ $status == 0 ]]; then
    echo "Layers: $(wc -l <"$files") sources checked, $(echo "$edges" | grep -c .) folder edges, no cycle"
fi
exit $status
