#!/usr/bin/env python3
"""Writes the tank textures, small solid PNGs with a stripe, into content/textures/."""
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
COLOURS = {"tank_silver": (200, 202, 208), "tank_orange": (232, 128, 32), "tank_blue": (40, 96, 200)}


def png(width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def main():
    folder = ROOT / "content" / "textures"
    folder.mkdir(parents=True, exist_ok=True)
    for name, colour in COLOURS.items():
        stripe = tuple(max(0, c - 60) for c in colour)
        (folder / f"{name}.png").write_bytes(png(32, 32, lambda x, y: stripe if 14 <= y < 18 else colour))
        print(f"wrote content/textures/{name}.png")


if __name__ == "__main__":
    main()
