#!/bin/bash
# take.sh TANKER OUTDIR XVFB... : the README's menu pictures, made by the game itself on a
# returning player's profile (main menu, showroom, mission selection, driving controls).
set -e
tanker=$1; out=$2; shift 2
here=$(dirname "$0"); work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
"$tanker" --headless --scenario "$here/returning_player.scenario" --profile "$work/profile" > "$work/prep.log"
shot() {  # shot NAME SCENE [PATH=on|off ...]
    local name=$1 scene=content/scenes/$2.json; shift 2
    if [ $# -gt 0 ]; then python3 "$here/variant.py" "$scene" "$work/$name.json" "$@"; scene=$work/$name.json; fi
    cp -r "$work/profile" "$work/p_$name"
    "${XVFB[@]}" "$tanker" --screenshot "$out/$name.png" --scene "$scene" --seconds 3 --profile "$work/p_$name" > /dev/null
}
XVFB=("$@")
shot main_menu Main_Menu
# The menu's own parts stay on screen by its script; hide them to show the showroom alone.
shot showroom Main_Menu /Canvas/Showroom=on /Canvas/MainMenu/PlayButton=off /Canvas/MainMenu/RateButton=off \
    /Canvas/MainMenu/MoreButton=off /Canvas/MainMenu/Title=off /Canvas/MainMenu/TitleShadow=off \
    /Canvas/MainMenu/Tagline=off /Canvas/MainMenu/TaglineShadow=off /Canvas/MainMenu/PrivacyButton=off
shot mission_selection Level_Selection
shot controls Level_Selection /Canvas/Controls=on
