#!/usr/bin/env python3
"""Reads what SDL's disk audio driver wrote (SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=FILE:
44.1 kHz, 16-bit, stereo, as the game opens the mixer) and prints the RMS level (full scale
1.0) of each stretch of it, so that the mix can be checked by numbers.
Usage: audio_levels.py FILE [SECONDS_PER_ROW]  or  audio_levels.py FILE FROM-TO ...  (seconds)"""
import array
import math
import sys

RATE, CHANNELS = 44100, 2


def rms(samples):
    return math.sqrt(sum(v * v for v in samples) / max(1, len(samples))) / 32768.0


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    data = array.array("h")
    with open(argv[1], "rb") as raw:
        data.frombytes(raw.read())
    seconds = len(data) / (RATE * CHANNELS)
    spans = []
    if len(argv) > 2 and "-" in argv[2]:
        for arg in argv[2:]:
            a, b = (float(x) for x in arg.split("-"))
            spans.append((a, b))
    else:
        step = float(argv[2]) if len(argv) > 2 else 1.0
        spans = [(t, min(seconds, t + step)) for t in [i * step for i in range(int(seconds / step))]]
    for a, b in spans:
        part = data[int(a * RATE) * CHANNELS:int(b * RATE) * CHANNELS]
        level = rms(part)
        db = 20 * math.log10(level) if level > 0 else float("-inf")
        print(f"{a:7.1f}-{b:<7.1f} RMS {level:.4f} ({db:6.1f} dBFS)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
