"""Writing generated files, or checking that the committed ones are what would be written."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]


def indented(data):
    """JSON text one member a line, indented by one space."""
    return json.dumps(data, indent=1) + "\n"


def compact(data):
    """JSON text with lists of plain values and small records on one line."""
    return _compact(data) + "\n"


def _compact(value, indent=0):
    pad = "  " * indent
    inner = "  " * (indent + 1)
    flat = json.dumps(value)
    fits = len(flat) + len(pad) <= 110
    if not isinstance(value, (dict, list)) or (fits and "{" not in flat[1:-1] and "[" not in flat[1:-1]) \
            or (isinstance(value, dict) and fits and "components" not in value and "children" not in value):
        return flat
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + _compact(v, indent + 1) for v in value) + "\n" + pad + "]"
    return "{\n" + ",\n".join(inner + json.dumps(k) + ": " + _compact(v, indent + 1) for k, v in value.items()) \
        + "\n" + pad + "}"


def write_or_check(outputs, check, generator):
    """Writes each file of `outputs` ({path: text or bytes}) whose content differs from what it
    holds; with `check`, writes nothing and names those that differ. The exit code: 1 when
    checked files are out of date, else 0."""
    stale = [path for path, data in outputs.items() if not path.exists() or path.read_bytes() != _bytes(data)]
    if check:
        if stale:
            names = ", ".join(str(path.relative_to(ROOT)) for path in stale)
            print(f"out of date (run {generator}): {names}")
            return 1
        return 0
    for path in stale:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(_bytes(outputs[path]))
        print(f"wrote {path.relative_to(ROOT)}")
    return 0


def _bytes(data):
    return data.encode() if isinstance(data, str) else data
