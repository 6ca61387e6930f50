"""Small builders for scene-file JSON: objects, components, markers and clips."""


def obj(name, components=None, children=None, position=None, rotation=None, active=True, tag=None, layer=None,
        scale=None):
    """A scene object. Transforms are local; rotation is Euler degrees."""
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = [round(v, 3) for v in position]
    if rotation is not None:
        o["rotation"] = [round(v, 3) for v in rotation]
    if scale is not None:
        o["scale"] = scale
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(type_name, **fields):
    c = {"type": type_name}
    c.update(fields)
    return c


def marker(name, position, heading=0.0):
    """An object used only for its pose: placed at `position`, facing `heading` degrees about y."""
    return obj(name, position=position, rotation=[0, heading, 0])


def box(name, size, color, position, collider=True, rotation=None, trigger=False, tag=None, active=True,
        children=None, extra=None):
    """A drawn box, solid unless `collider` is false."""
    components = [comp("MeshRenderer", mesh="Box", size=size, color=color)]
    if collider:
        components.append(comp("BoxCollider", size=size, isTrigger=trigger))
    components += extra or []
    return obj(name, components, children, position, rotation, active, tag)


def clip(path):
    return path


def binding(target, call, arg=None):
    b = {"target": target, "call": call}
    if arg is not None:
        b["arg"] = arg
    return b


def layout(anchor, size, offset=(0, 0), pivot=None, stretch=None):
    """A UILayout anchored at `anchor` (fractions of the parent, y up), `size` reference
    pixels, `offset` from the anchor; `stretch` = (anchorMin, anchorMax) spans instead."""
    if stretch:
        lo, hi = stretch
        return comp("UILayout", anchorMin=list(lo), anchorMax=list(hi), pivot=list(pivot or (0.5, 0.5)),
                    size=list(size), offset=list(offset))
    return comp("UILayout", anchorMin=list(anchor), anchorMax=list(anchor), pivot=list(pivot or anchor),
                size=list(size), offset=list(offset))
