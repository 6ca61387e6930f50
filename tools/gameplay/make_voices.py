#!/usr/bin/env python3
"""Speaks every mission line of tools/gameplay/dialogue.json with espeak-ng and writes
content/audio/voice/<key>.wav (11 kHz mono, 16-bit), so that each line's voice half
has its real length. Run it after editing the dialogue; commit the WAV files."""
import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
VOICE_DIR = ROOT / "content" / "audio" / "voice"


def speak(text, voice, target):
    with tempfile.TemporaryDirectory() as tmp:
        raw = pathlib.Path(tmp) / "raw.wav"
        subprocess.run(["espeak-ng", "-v", voice, "-s", "155", "-w", str(raw), text], check=True)
        subprocess.run(["sox", str(raw), "-r", "11025", "-c", "1", "-b", "16", str(target),
                        "pad", "0.1", "0.2", "norm", "-3"], check=True)


def main():
    table = json.loads((ROOT / "tools" / "gameplay" / "dialogue.json").read_text())
    VOICE_DIR.mkdir(parents=True, exist_ok=True)
    wanted = set()
    for line in table["lines"]:
        target = VOICE_DIR / f"{line['key']}.wav"
        wanted.add(target.name)
        speak(line["text"], table["voices"][line["speaker"]], target)
    for stale in VOICE_DIR.glob("*.wav"):
        if stale.name not in wanted:
            stale.unlink()
    print(f"{len(wanted)} voices in {VOICE_DIR.relative_to(ROOT)}")


if __name__ == "__main__":
    sys.exit(main())
