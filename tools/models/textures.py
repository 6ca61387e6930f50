"""The pictures the models wear, drawn with Pillow from a fixed seed: a paint grain for
every surface, facades for each kind of building, asphalt, paving, grass and liveries."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import glb


def _noise(size, seed, low, high, blur=1.0):
    rng = np.random.default_rng(seed)
    a = rng.random((size, size))
    img = Image.fromarray((a * 255).astype(np.uint8), "L").filter(ImageFilter.GaussianBlur(blur))
    a = np.asarray(img, dtype=np.float64) / 255
    a = (a - a.min()) / max(a.max() - a.min(), 1e-6)
    return low + (high - low) * a


def grain():
    """Near-white paint with a soft mottling, multiplied by each material's colour."""
    v = _noise(64, 1, 0.86, 1.0, 1.2)
    return Image.fromarray((np.stack([v, v, v], -1) * 255).astype(np.uint8), "RGB")


def tinted(seed, rgb, spread, size=128, blur=1.0):
    v = _noise(size, seed, 1 - spread, 1 + spread, blur)
    base = np.array(rgb[:3]) * 255
    return Image.fromarray(np.clip(v[..., None] * base, 0, 255).astype(np.uint8), "RGB")


def asphalt():
    img = tinted(2, [1, 1, 1], 0.12, 128, 0.6)
    speck = _noise(128, 3, 0, 1, 0.3)
    a = np.asarray(img, dtype=np.float64)
    a[speck > 0.93] *= 1.25
    return Image.fromarray(np.clip(a, 0, 255).astype(np.uint8), "RGB")


def paving():
    """Square slabs half a metre across (the picture is 2 m)."""
    img = tinted(4, [1, 1, 1], 0.06, 128, 1.0)
    d = ImageDraw.Draw(img)
    for i in range(0, 128, 32):
        d.line([(i, 0), (i, 127)], fill=(150, 146, 138), width=2)
        d.line([(0, i), (127, i)], fill=(150, 146, 138), width=2)
    return img


def grass():
    v = _noise(128, 5, 0.8, 1.15, 1.5) * _noise(128, 6, 0.9, 1.08, 0.4)
    return Image.fromarray(np.clip(np.stack([v * 235, v * 250, v * 210], -1), 0, 255).astype(np.uint8), "RGB")


def facade(kind):
    """One bay of one floor (3 m wide, 3.2 m tall) of a building kind, as a 128 x 128 picture."""
    wall = {"office": (226, 230, 234), "brick": (184, 96, 70), "plaster": (240, 226, 196), "shop": (236, 232, 222),
            "station": (245, 245, 240)}[kind]
    img = tinted(10 + len(kind), [c / 255 for c in wall], 0.05, 128, 0.8)
    d = ImageDraw.Draw(img)
    glass, frame = (60, 92, 122), (250, 250, 250)
    if kind == "brick":
        for y in range(0, 128, 8):
            off = 0 if (y // 8) % 2 else 8
            d.line([(0, y), (127, y)], fill=(150, 80, 60), width=1)
            for x in range(off, 128, 16):
                d.line([(x, y), (x, y + 8)], fill=(150, 80, 60), width=1)
    if kind == "office":
        d.rectangle([4, 10, 123, 118], fill=glass)
        d.rectangle([4, 10, 123, 118], outline=(200, 206, 212), width=4)
        d.line([(64, 10), (64, 118)], fill=(200, 206, 212), width=4)
        d.polygon([(14, 112), (40, 14), (56, 14), (30, 112)], fill=(92, 128, 160))
    elif kind == "shop":
        d.rectangle([0, 0, 127, 26], fill=(200, 70, 58))
        for x in range(0, 128, 16):
            d.rectangle([x, 0, x + 7, 26], fill=(245, 240, 230))
        d.rectangle([8, 36, 119, 127], fill=glass)
        d.rectangle([8, 36, 119, 127], outline=(60, 60, 66), width=4)
        d.rectangle([74, 56, 112, 127], fill=(110, 78, 52))
    else:
        d.rectangle([30, 22, 98, 100], fill=frame)
        d.rectangle([36, 28, 92, 94], fill=glass)
        d.line([(64, 28), (64, 94)], fill=frame, width=3)
        d.polygon([(42, 90), (56, 32), (62, 32), (48, 90)], fill=(96, 130, 160))
        d.rectangle([26, 100, 102, 106], fill=(200, 196, 188))
        if kind == "plaster":
            d.rectangle([24, 22, 30, 100], fill=(92, 140, 120))
            d.rectangle([98, 22, 104, 100], fill=(92, 140, 120))
    return img


def roof():
    img = tinted(20, [0.55, 0.56, 0.58], 0.08, 64, 0.6)
    return img


def livery(stripe, band, seed):
    """A tank's skin: paint with two bands and a darker lower half, wrapped once around."""
    img = tinted(seed, [0.96, 0.96, 0.94], 0.03, 128, 1.0)
    d = ImageDraw.Draw(img)
    d.rectangle([0, 44, 127, 60], fill=tuple(int(c * 255) for c in stripe[:3]))
    d.rectangle([0, 64, 127, 70], fill=tuple(int(c * 255) for c in band[:3]))
    d.rectangle([0, 96, 127, 127], fill=tuple(int(c * 200) for c in band[:3]))
    return img


def sign(text_colour, ground, label):
    img = Image.new("RGB", (64, 64), tuple(int(c * 255) for c in ground[:3]))
    d = ImageDraw.Draw(img)
    d.rectangle([3, 3, 60, 60], outline=tuple(int(c * 255) for c in text_colour[:3]), width=3)
    d.text((12, 24), label, fill=tuple(int(c * 255) for c in text_colour[:3]))
    return img


class Library:
    """The textures of one model file, each added to it once."""

    def __init__(self, writer):
        self.writer, self.index = writer, {}

    def get(self, name, make):
        if name not in self.index:
            self.index[name] = self.writer.image(glb.png(make()), name)
        return self.index[name]
