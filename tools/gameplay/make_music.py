#!/usr/bin/env python3
"""Composes the game's music and synthesises its effects into content/audio/ (22 kHz mono,
16-bit WAV), with nothing but the standard library. Each track is a chord loop with a bass
line, a pad, a melody drawn from the chord and its scale, and drums; the effects are the
engine at three speeds, tyre squeal, crash thuds, the fuel pump, footsteps and the clicks.
The melodies come from a seeded generator, so a run writes the same files. Run it after
changing a sound; commit the WAV files."""
import array
import math
import pathlib
import random
import sys
import wave

ROOT = pathlib.Path(__file__).resolve().parents[2]
AUDIO = ROOT / "content" / "audio"
RATE = 22050

NOTE = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}


def freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def midi(name):  # "C4" -> 60
    return 12 * (int(name[-1]) + 1) + NOTE[name[:-1]]


class Track:
    def __init__(self, seconds):
        self.buf = [0.0] * int(seconds * RATE)

    def add(self, start, samples, gain):
        i0 = int(start * RATE)
        buf = self.buf
        for i, v in enumerate(samples):
            j = i0 + i
            if j >= len(buf):
                break
            buf[j] += v * gain

    def write(self, path, peak=0.7):
        top = max(1e-9, max(abs(v) for v in self.buf))
        write_wav(path, [v * peak / top for v in self.buf])


def write_wav(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    data = array.array("h", (int(max(-1.0, min(1.0, v)) * 32767) for v in samples))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data.tobytes())


def tone(f, seconds, harmonics=(1.0,), attack=0.01, decay=None, release=0.05):
    """A note of `harmonics` (amplitudes of 1f, 2f, ...), attack then an exponential
    decay (time constant `decay` s, None holds) and a short release at the end."""
    n = int(seconds * RATE)
    out = [0.0] * n
    step = [2 * math.pi * f * (k + 1) / RATE for k in range(len(harmonics))]
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        if t > seconds - release:
            env *= max(0.0, (seconds - t) / release)
        out[i] = env * sum(a * math.sin(s * i) for a, s in zip(harmonics, step))
    return out


def noise(seconds, decay, rng, tone_hz=0.0, lowpass=1.0):
    """Decaying noise (drums, thuds, hiss): `lowpass` 0..1 smooths it, `tone_hz` adds a
    falling body under it."""
    n = int(seconds * RATE)
    out, last = [0.0] * n, 0.0
    for i in range(n):
        t = i / RATE
        last += lowpass * (rng.uniform(-1, 1) - last)
        body = math.sin(2 * math.pi * tone_hz * t * (1 - 0.5 * t / seconds)) if tone_hz else 0.0
        out[i] = math.exp(-t / decay) * (last + body)
    return out


def compose(path, bpm, chords, bars_per_chord, scale_root, scale, seed, loops=2, swing=0.0):
    rng = random.Random(seed)
    beat = 60.0 / bpm
    bar = 4 * beat
    total_bars = len(chords) * bars_per_chord * loops
    track = Track(total_bars * bar + 1.0)
    scale_notes = [scale_root + 12 * o + s for o in range(0, 3) for s in scale]
    kick = noise(0.3, 0.08, rng, tone_hz=70, lowpass=0.05)
    snare = noise(0.2, 0.06, rng, tone_hz=190, lowpass=0.6)
    hat = noise(0.06, 0.015, rng, lowpass=1.0)
    melody = []
    for b in range(len(chords) * bars_per_chord):  # one melody, played on each loop
        chord = [midi(n) for n in chords[b // bars_per_chord]]
        pattern = rng.choice([[1, 0.5, 0.5, 1, 1], [0.5, 0.5, 1, 0.5, 0.5, 1], [1.5, 0.5, 1, 1], [2, 1, 1]])
        t = 0.0
        for length in pattern:
            tones = [n + 12 for n in chord] if t in (0.0, 2.0) else scale_notes
            near = [n for n in tones if 67 <= n <= 84] or tones
            melody.append((b, t, length, rng.choice(near)))
            t += length
    for loop in range(loops):
        for b in range(len(chords) * bars_per_chord):
            start = (loop * len(chords) * bars_per_chord + b) * bar
            chord = [midi(n) for n in chords[b // bars_per_chord]]
            root = chord[0]
            while root > 45:
                root -= 12
            for c in chord:  # pad
                track.add(start, tone(freq(c), bar, (1.0, 0.3, 0.1), attack=0.3, release=0.3), 0.10)
            for k, (t, up) in enumerate([(0, 0), (1.5, 0), (2, 12), (3, 7)]):  # bass
                track.add(start + t * beat, tone(freq(root + up), beat * 0.9, (1.0, 0.5, 0.25), decay=0.4), 0.35)
            for q in range(8):  # drums
                t = start + q * beat / 2 + (swing * beat / 2 if q % 2 else 0)
                if q in (0, 4, 5 if b % 2 else 0):
                    track.add(t, kick, 0.6)
                if q in (2, 6):
                    track.add(t, snare, 0.3)
                track.add(t, hat, 0.12)
            for mb, t, length, note in melody:
                if mb == b:
                    track.add(start + t * beat, tone(freq(note), length * beat, (1.0, 0.4, 0.2, 0.1), decay=0.5), 0.28)
    track.write(path)


def jingle(path, notes, chord, step, tail):
    track = Track(len(notes) * step + tail + 0.5)
    for c in chord:
        track.add(0.0, tone(freq(midi(c)), len(notes) * step + tail, (1.0, 0.3), attack=0.2, release=0.6), 0.15)
    for i, n in enumerate(notes):
        last = i == len(notes) - 1
        track.add(i * step, tone(freq(midi(n)), tail if last else step * 1.2, (1.0, 0.5, 0.25, 0.1), decay=0.6), 0.4)
    track.write(path)


def engine(path, rpm, seconds=1.0):
    """The diesel at `rpm`: firing pulses (six cylinders) through a soft filter, with a
    whole number of cycles in the loop so that it repeats without a click."""
    fire = round(rpm / 60 * 3 * seconds) / seconds  # firing frequency, Hz
    rng = random.Random(int(rpm))
    n = int(seconds * RATE)
    out, low, rumble = [0.0] * n, 0.0, 0.0
    for i in range(n):
        phase = (fire * i / RATE) % 1.0
        pulse = math.exp(-phase * 6.0) - 0.3
        low += 0.25 * (pulse + 0.15 * rng.uniform(-1, 1) - low)
        rumble = math.sin(2 * math.pi * fire / 2 * i / RATE)
        out[i] = low + 0.35 * rumble + 0.2 * math.sin(2 * math.pi * fire * 2 * i / RATE)
    top = max(abs(v) for v in out)
    write_wav(path, [0.8 * v / top for v in out])


def effect(path, samples, peak):
    top = max(1e-9, max(abs(v) for v in samples))
    write_wav(path, [v * peak / top for v in samples])


def squeal(rng):
    n = int(0.8 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        f = 950 + 120 * math.sin(2 * math.pi * 7 * t)
        env = min(1.0, t / 0.05) * min(1.0, (0.8 - t) / 0.2)
        out.append(env * (math.sin(2 * math.pi * f * t) + 0.4 * math.sin(2 * math.pi * 2.01 * f * t)
                          + 0.3 * rng.uniform(-1, 1)))
    return out


def pump(rng, seconds=2.0):
    """The fuel pump's hum with the fuel's gurgle, a loop."""
    n = int(seconds * RATE)
    out, hiss = [0.0] * n, 0.0
    for i in range(n):
        t = i / RATE
        hiss += 0.1 * (rng.uniform(-1, 1) - hiss)
        gurgle = 0.5 + 0.5 * math.sin(2 * math.pi * 6 * t)
        out[i] = 0.5 * math.sin(2 * math.pi * 100 * t) + 0.3 * math.sin(2 * math.pi * 200 * t) + 2.0 * hiss * gurgle
    return out


def main():
    music, fx = AUDIO / "music", AUDIO / "fx"
    major, minor = [0, 2, 4, 7, 9], [0, 3, 5, 7, 10]  # pentatonic scales
    compose(music / "background.wav", 100, [["C3", "E3", "G3"], ["A2", "C3", "E3"], ["F2", "A2", "C3"],
                                            ["G2", "B2", "D3"]], 2, midi("C4"), major, seed=1)
    compose(music / "drive2.wav", 120, [["A2", "C3", "E3"], ["F2", "A2", "C3"], ["C3", "E3", "G3"],
                                        ["G2", "B2", "D3"]], 1, midi("A3"), minor, seed=2, loops=4)
    compose(music / "drive3.wav", 92, [["D3", "F#3", "A3"], ["B2", "D3", "F#3"], ["G2", "B2", "D3"],
                                       ["A2", "C#3", "E3"]], 2, midi("D4"), major, seed=3, swing=0.3)
    compose(music / "menu.wav", 84, [["F2", "A2", "C3"], ["D2", "F2", "A2"], ["A#2", "D3", "F3"],
                                      ["C3", "E3", "G3"]], 2, midi("F4"), major, seed=4)
    jingle(music / "win.wav", ["C4", "E4", "G4", "C5", "E5"], ["C3", "G3", "E4"], 0.18, 1.2)
    jingle(music / "lose.wav", ["G4", "D#4", "C4", "G3"], ["C3", "D#3", "G3"], 0.35, 1.2)
    for name, rpm in (("engine", 700), ("engine_mid", 1300), ("engine_high", 2100)):
        engine(fx / f"{name}.wav", rpm)
    rng = random.Random(7)
    effect(fx / "horn.wav", [a + b for a, b in zip(tone(311, 0.8, (1, 0.5, 0.3), release=0.1),
                                                     tone(370, 0.8, (1, 0.5, 0.3), release=0.1))], 0.5)
    effect(fx / "click.wav", tone(1200, 0.05, (1.0, 0.3), attack=0.001, decay=0.012), 0.9)
    effect(fx / "typing.wav", noise(0.03, 0.006, rng), 0.25)
    effect(fx / "coin.wav", [a + b for a, b in zip(tone(1568, 0.3, decay=0.12), tone(2093, 0.3, decay=0.1))], 0.5)
    effect(fx / "tick.wav", tone(880, 0.08, attack=0.002, decay=0.03), 0.4)
    effect(fx / "squeal.wav", squeal(rng), 0.35)
    effect(fx / "thud.wav", noise(0.6, 0.12, rng, tone_hz=55, lowpass=0.08), 0.9)
    effect(fx / "pump.wav", pump(rng), 0.4)
    effect(fx / "step.wav", noise(0.12, 0.025, rng, tone_hz=120, lowpass=0.15), 0.5)
    print(f"music and effects in {AUDIO.relative_to(ROOT)}")


if __name__ == "__main__":
    sys.exit(main())
