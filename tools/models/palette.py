"""The game's one palette: warm, slightly soft colours of a sunny toy town (linear RGBA)."""


def hex_colour(text, alpha=1.0):
    """A linear RGBA colour from an sRGB hex code (the renderer mixes light linearly)."""
    text = text.lstrip("#")
    srgb = [int(text[i:i + 2], 16) / 255 for i in (0, 2, 4)]
    # The game's shader writes its results without a gamma curve, so colours stay as picked.
    return [round(c, 4) for c in srgb] + [alpha]


CREAM = hex_colour("F2E6C9")
SAND = hex_colour("D9B48F")
TERRACOTTA = hex_colour("C8643C")
BRICK = hex_colour("A9523A")
MINT = hex_colour("7FC8A9")
TEAL = hex_colour("2F8F9D")
NAVY = hex_colour("1F3B57")
SKY = hex_colour("6FB7E6")
SUN = hex_colour("F4C542")
ORANGE = hex_colour("F28C28")
RED = hex_colour("D9443A")
CHARCOAL = hex_colour("2B2D31")
STEEL = hex_colour("B8BEC6")
CHROME = hex_colour("DDE3EA")
WHITE = hex_colour("F5F5F0")
GLASS = hex_colour("2A4560")
LEAF = hex_colour("5DA34B")
DARK_LEAF = hex_colour("3E7A3A")
WOOD = hex_colour("8A5A3B")
ASPHALT = hex_colour("45474C")
KERB = hex_colour("B9B4AA")
PAVING = hex_colour("CFC8BA")
GRASS = hex_colour("6FA650")
RUBBER = hex_colour("222326")
HEADLIGHT = hex_colour("FFF6D8")
TAILLIGHT = hex_colour("B3201A")
SKIN = hex_colour("E0AC85")
HAIR = hex_colour("3B2A20")
DENIM = hex_colour("3C5A80")

# Paint colours of the traffic (several of each kind of car).
CAR_PAINTS = [RED, SKY, WHITE, SUN, MINT, NAVY, ORANGE, STEEL]
