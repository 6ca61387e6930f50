"""UI layouts and elements, in the canvas's reference pixels (y up: anchor (0, 0) is the
parent's bottom-left corner)."""
from scenelib.objects import comp, obj

REFERENCE_RESOLUTION = [1280, 720]


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    """A UILayout of a `w` x `h` rectangle placed at offset (x, y) from `anchor` of its parent
    (fractions of the parent), pivoting about `pivot`, which is the anchor unless given."""
    return span(anchor, anchor, pivot or anchor, (w, h), (x, y))


def span(amin, amax, pivot=(0.5, 0.5), size=(0, 0), offset=(0, 0)):
    """A UILayout stretched from anchor `amin` to `amax` of its parent, `size` added to the
    stretched size and moved by `offset`."""
    return comp("UILayout", anchorMin=list(amin), anchorMax=list(amax), pivot=list(pivot), size=list(size),
                offset=list(offset))


def fill():
    """A UILayout covering its whole parent."""
    return span((0, 0), (1, 1))


def text(words, size=None, color=None):
    """A Text component: `size` is the font size in reference pixels."""
    c = comp("Text", text=words)
    if size:
        c["fontSize"] = size
    if color:
        c["color"] = color
    return c


def button(*bindings, interactable=None):
    """A Button component calling `bindings` when clicked."""
    c = comp("Button", onClick=list(bindings))
    if interactable is not None:
        c["interactable"] = interactable
    return c


def overlay():
    """A Canvas component drawn over the scene in the game's reference resolution."""
    return comp("Canvas", renderMode="Overlay", referenceResolution=list(REFERENCE_RESOLUTION))


def canvas(children, name="Canvas"):
    """The scene's overlay canvas object holding `children`."""
    return obj(name, [overlay()], children)
