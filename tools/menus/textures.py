"""The menus' white UI pictures (rounded buttons and panels, coin, padlock, the chosen-mode
mark), drawn here and tinted by each Image's colour in the game."""
import math
import struct
import zlib

# Buttons: 128 texels high, corners of 26, a darker lip of 12 along the lower edge. Panels:
# 256 high with corners of 24, so large cards keep crisp edges and modest corners.
BUTTON = dict(height=128, radius=26, lip=12)
PANEL = dict(height=256, radius=24, lip=0)
RADIUS, LIP = 14, 7  # the driving-mode buttons, 100 texels high
SHAPE_ASPECTS = range(1, 7)  # width = height * aspect: the nearest one keeps corners round


def png(width, height, pixel):
    """A PNG file (RGBA 8 bit) whose texel (x, y) is pixel(x + 0.5, y + 0.5) -> (r, g, b, a) in 0..1."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(max(0, min(255, round(c * 255))) for c in pixel(x + 0.5, y + 0.5))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data
                                + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def rounded_box(x, y, left, top, right, bottom, radius):
    """Signed distance (texels, negative inside) to a rounded rectangle."""
    cx, cy = (left + right) / 2, (top + bottom) / 2
    hx, hy = (right - left) / 2 - radius, (bottom - top) / 2 - radius
    qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius


def cover(distance):
    """How much of a texel an edge at `distance` covers (one texel of smoothing)."""
    return max(0.0, min(1.0, 0.5 - distance))


def shape(aspect, height, radius, lip):
    width = height * aspect

    def pixel(x, y):
        alpha = cover(rounded_box(x, y, 1, 1, width - 1, height - 1, radius))
        shade = 0.72 if y > height - 1 - lip else 1.0
        return shade, shade, shade, alpha
    return png(width, height, pixel)


def ring(aspect, height=PANEL["height"], radius=PANEL["radius"], width=16):
    """The outline of a panel of the same aspect: a selection frame that follows its corners."""
    w = height * aspect

    def pixel(x, y):
        d = rounded_box(x, y, 1, 1, w - 1, height - 1, radius)
        return 1, 1, 1, cover(d) * (1 - cover(d + width))
    return png(w, height, pixel)


def coin(x, y):
    r = math.hypot(x - 32, y - 32)
    alpha = cover(r - 30)
    shade = 0.78 if 21 < r < 25 else (0.9 if r >= 25 else 1.0)
    return shade, shade, shade, alpha


def padlock(x, y):
    body = rounded_box(x, y, 10, 28, 54, 62, 6)
    arc = abs(math.hypot(x - 32, min(y, 28) - 28) - 14) - 4.5 if y < 32 else 99
    keyhole = min(math.hypot(x - 32, y - 42) - 5, rounded_box(x, y, 30, 42, 34, 54, 1))
    return 1, 1, 1, max(cover(max(body, -keyhole)), cover(arc))


def mode(on):
    """A driving-mode button; the chosen one has a dark frame and a tick in its corner."""
    def pixel(x, y):
        edge = rounded_box(x, y, 1, 1, 127, 99, RADIUS)
        alpha = cover(edge)
        shade = 0.72 if y > 99 - LIP else 1.0
        if on:
            if edge > -6:
                shade = 0.2
            badge = math.hypot(x - 108, y - 20) - 14
            if badge < 0:
                tick = min(segment(x, y, 100, 20, 106, 26), segment(x, y, 106, 26, 116, 14)) - 2.2
                shade = 1.0 if tick < 0 else 0.15
        return shade, shade, shade, alpha
    return png(128, 100, pixel)


def segment(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def build():
    """{file name under textures/ui: PNG bytes}."""
    files = {}
    for aspect in SHAPE_ASPECTS:
        files["button_%d.png" % aspect] = shape(aspect, **BUTTON)
        files["panel_%d.png" % aspect] = shape(aspect, **PANEL)
    for aspect in (1, 2):
        files["ring_%d.png" % aspect] = ring(aspect)
    files["coin.png"] = png(64, 64, coin)
    files["padlock.png"] = png(64, 64, padlock)
    files["mode.png"] = mode(False)
    files["mode_on.png"] = mode(True)
    return files
