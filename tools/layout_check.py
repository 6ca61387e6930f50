#!/usr/bin/env python3
"""Walks the game's screens at several window sizes and fails on a layout a player
would trip over: two visible controls that overlap (a control's own label and icons
excepted), a visible element cut by the window's edge, or text under 14 px high.
Each screen is reached by a scenario under tests/layout/ (or a scene and a time) and
laid out by `tanker --headless --ui-layout SIZES`. Prints every problem; exit 1 if any.
`layout_check.py --reports FILE...` checks reports made elsewhere (the browser page)."""
import json
import subprocess
import sys

SIZES = ["640x360", "1024x768", "1280x720", "1920x1080", "2560x1440", "720x1280"]
PORTRAIT = "/Portrait/TurnYourDevice"
MIN_TEXT = 14


def contains(outer, inner, slack=1):
    return (inner[0] >= outer[0] - slack and inner[1] >= outer[1] - slack
            and inner[0] + inner[2] <= outer[0] + outer[2] + slack and inner[1] + inner[3] <= outer[1] + outer[3] + slack)


def overlap(a, b):
    w = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    h = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return w > 1 and h > 1


def covers(outer, inner):
    """At least half of `inner` lies inside `outer`."""
    w = min(outer[0] + outer[2], inner[0] + inner[2]) - max(outer[0], inner[0])
    h = min(outer[1] + outer[3], inner[1] + inner[3]) - max(outer[1], inner[1])
    return w > 0 and h > 0 and w * h * 2 >= inner[2] * inner[3]


def related(a, b):
    return a == b or a.startswith(b + "/") or b.startswith(a + "/")


def problems(report):
    w, h = report["size"]
    screen = [0, 0, w, h]
    if h > w:
        shown = [e["path"] for e in report["elements"] if e["visible"]]
        return [] if shown == [PORTRAIT] else [f"portrait shows {shown[:3]}, not only {PORTRAIT}"]
    shown = [e for e in report["elements"] if e["visible"] or e["interactive"]]
    # What a later visible element (a panel, a pause or result screen) covers, mostly,
    # is hidden under it.
    def covered(i):
        e = shown[i]
        return any(later["visible"] and not later["path"].startswith(e["path"] + "/")
                   and covers(later["rect"], e["rect"]) for later in shown[i + 1:])
    shown = [e for i, e in enumerate(shown) if not covered(i)]
    found = []
    for e in shown:
        if not contains(screen, e["rect"]):
            found.append(f"{e['path']} {e['rect']} is cut by the window's edge")
        if e["visible"] and e.get("textHeight", MIN_TEXT) < MIN_TEXT:
            found.append(f"{e['path']} text is {e['textHeight']} px high")
    controls = [e for e in shown if e["interactive"]]
    texts = [e for e in shown if "textHeight" in e and e["visible"]]
    for i, a in enumerate(controls):
        for b in controls[i + 1:] + texts:
            if b is a or related(a["path"], b["path"]) or not overlap(a["rect"], b["rect"]):
                continue
            found.append(f"{a['path']} {a['rect']} overlaps {b['path']} {b['rect']}")
    return sorted(set(found))


def check_reports(files):
    """Reports written elsewhere (the browser build's page) checked by the same rules."""
    failed = 0
    for name in files:
        with open(name) as f:
            report = json.load(f)
        for p in problems(report):
            print(f"{name} at {report['size'][0]}x{report['size'][1]}: {p}")
            failed += 1
    print(f"{failed} layout problem(s) in {len(files)} report(s)")
    return 1 if failed else 0


def main():
    if sys.argv[1:2] == ["--reports"]:
        return check_reports(sys.argv[2:])
    tanker, screens = sys.argv[1], sys.argv[2:]
    failed = 0
    for screen in screens:
        args = [tanker, "--headless", "--ui-layout", ",".join(SIZES)]
        args += ["--scenario", screen] if screen.endswith(".scenario") else screen.split()
        run = subprocess.run(args, capture_output=True, text=True)
        if run.returncode != 0:
            print(f"{screen}: tanker exited {run.returncode}: {run.stderr.strip() or run.stdout.strip()[-300:]}")
            failed += 1
            continue
        for line in run.stdout.splitlines():
            if not line.startswith("{"):
                continue
            report = json.loads(line)
            for p in problems(report):
                print(f"{screen} at {report['size'][0]}x{report['size'][1]}: {p}")
                failed += 1
    print(f"{failed} layout problem(s) over {len(screens)} screen(s) at {len(SIZES)} sizes")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
