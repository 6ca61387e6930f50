#!/usr/bin/env bash
# Synthesises the game's music and effects with sox into content/audio/ (11 kHz mono,
# 16-bit). Run it after changing a sound; commit the WAV files.
set -euo pipefail
cd "$(dirname "$0")/../../content/audio"
mkdir -p music fx
fmt=(-r 11025 -c 1 -b 16)

chord() {  # chord FILE SECONDS NOTE...: the notes plucked together over a soft pad
  local out=$1 len=$2; shift 2
  local parts=()
  for note in "$@"; do parts+=(pluck "$note"); done
  sox -n "${fmt[@]}" "$out" synth "$len" "${parts[@]}" fade 0 "$len" 0.3 norm -6
}

tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
# Background: a four-chord loop, two bars each.
chord "$tmp/1.wav" 2 C3 G3 C4 E4
chord "$tmp/2.wav" 2 A2 E3 A3 C4
chord "$tmp/3.wav" 2 F2 C3 F3 A3
chord "$tmp/4.wav" 2 G2 D3 G3 B3
sox "$tmp"/{1,2,3,4}.wav "$tmp"/{1,2,3,4}.wav music/background.wav norm -8
# Win: a rising arpeggio; lose: a falling one.
for n in C4 E4 G4 C5; do sox -n "${fmt[@]}" "$tmp/w$n.wav" synth 0.35 pluck "$n" fade 0 0.35 0.1; done
sox "$tmp"/wC4.wav "$tmp"/wE4.wav "$tmp"/wG4.wav "$tmp"/wC5.wav "$tmp"/wC5.wav music/win.wav norm -6
for n in G3 E3 C3 G2; do sox -n "${fmt[@]}" "$tmp/l$n.wav" synth 0.5 pluck "$n" fade 0 0.5 0.2; done
sox "$tmp"/lG3.wav "$tmp"/lE3.wav "$tmp"/lC3.wav "$tmp"/lG2.wav music/lose.wav norm -6
# Effects.
sox -n "${fmt[@]}" fx/horn.wav synth 0.8 square 311 square 370 fade 0.02 0.8 0.1 norm -6
sox -n "${fmt[@]}" fx/engine.wav synth 1.0 sawtooth 55 sawtooth 110 tremolo 25 40 lowpass 600 norm -8
sox -n "${fmt[@]}" fx/click.wav synth 0.05 sine 1200 fade 0 0.05 0.04 norm -6
sox -n "${fmt[@]}" fx/typing.wav synth 0.03 square 2400 fade 0 0.03 0.02 norm -12
sox -n "${fmt[@]}" fx/coin.wav synth 0.25 sine 1568 sine 2093 fade 0 0.25 0.2 norm -6
sox -n "${fmt[@]}" fx/tick.wav synth 0.08 sine 880 fade 0 0.08 0.06 norm -8
echo "music and effects in content/audio"
