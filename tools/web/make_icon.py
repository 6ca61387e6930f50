#!/usr/bin/env python3
"""Draws the game's icon (a tanker truck on the night-blue tile) as a PNG of SIZE pixels.

    tools/web/make_icon.py SIZE OUT.png

Only the standard library: shapes are tested per pixel at 4x4 samples and written with zlib.
"""
import struct
import sys
import zlib

NIGHT = (29, 53, 87)
TANK = (244, 162, 97)
TANK_SHADE = (231, 111, 81)
CAB = (230, 57, 70)
GLASS = (168, 218, 220)
TYRE = (20, 22, 28)
HUB = (241, 250, 238)
ROAD = (69, 123, 157)


def RoundRect(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and x0 <= x <= x1 and y0 <= y <= y1


def Circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ColourAt(x, y):
    """The colour at (x, y) in the unit square (y down), or None outside the tile."""
    if not RoundRect(x, y, 0.0, 0.0, 1.0, 1.0, 0.18):
        return None
    for cx in (0.24, 0.42, 0.78):
        if Circle(x, y, cx, 0.70, 0.045):
            return HUB
        if Circle(x, y, cx, 0.70, 0.085):
            return TYRE
    if RoundRect(x, y, 0.66, 0.60, 0.76, 0.64, 0.0):
        return GLASS
    if RoundRect(x, y, 0.63, 0.40, 0.90, 0.68, 0.05):
        return GLASS if (0.70 <= x <= 0.86 and 0.44 <= y <= 0.53) else CAB
    if RoundRect(x, y, 0.10, 0.34, 0.60, 0.64, 0.15):
        return TANK_SHADE if y > 0.55 else TANK
    if 0.76 <= y <= 0.80 and 0.06 <= x <= 0.94:
        return ROAD
    return NIGHT


def Pixels(size, samples=4):
    rows = []
    for py in range(size):
        row = bytearray([0])  # PNG filter: none
        for px in range(size):
            total = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = ColourAt((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size)
                    if c is not None:
                        total[0] += c[0]; total[1] += c[1]; total[2] += c[2]; total[3] += 255
            n = samples * samples
            covered = total[3] // 255
            if covered:
                row += bytes((total[0] // covered, total[1] // covered, total[2] // covered, total[3] // n))
            else:
                row += bytes((0, 0, 0, 0))
        rows.append(bytes(row))
    return b"".join(rows)


def Png(size):
    def Chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + Chunk(b"IHDR", header) + Chunk(b"IDAT", zlib.compress(Pixels(size), 9))
            + Chunk(b"IEND", b""))


if __name__ == "__main__":
    size, out = int(sys.argv[1]), sys.argv[2]
    with open(out, "wb") as f:
        f.write(Png(size))
