"""Scene objects and components as scene-file JSON (see DESIGN.md, "Scene files")."""


def obj(name, components=None, children=None, position=None, rotation=None, active=True, tag=None, layer=None,
        scale=None):
    """A scene object. Transforms are local; rotation is Euler degrees; positions and rotations
    are kept to millimetres and thousandths of a degree."""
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
    """A component of type `type_name` with its scene fields, in the order given."""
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


def binding(target, call, arg=None):
    """A button listener or event entry: call operation `call` ("Type.Operation") on the object
    at path `target`, with `arg` when given."""
    b = {"target": target, "call": call}
    if arg is not None:
        b["arg"] = arg
    return b


def clip(name, length=None):
    """An audio clip: the WAV file at `name` under content/, or, with `length`, a silent
    stand-in of `length` seconds called `name`."""
    return name if length is None else {"name": name, "length": length}
